#pragma once
// Small engine objects that record what happens to them, for the engine core tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace coretest {

using Log = std::vector<std::string>;

// An instant action running a function once per start.
class CallInstant : public engine::ActionInstant {
public:
    static CallInstant* create(std::function<void()> fn) {
        auto* a = new CallInstant(std::move(fn));
        a->autorelease();
        return a;
    }
    CallInstant* clone() const override { return create(m_fn); }
    void execute() override { m_fn(); }

private:
    explicit CallInstant(std::function<void()> fn) : m_fn(std::move(fn)) {}
    std::function<void()> m_fn;
};

// An interval action reporting every update(t) to a function.
class TickAction : public engine::ActionInterval {
public:
    static TickAction* create(float duration, std::function<void(float)> fn) {
        auto* a = new TickAction(std::move(fn));
        a->initWithDuration(duration);
        a->autorelease();
        return a;
    }
    TickAction* clone() const override { return create(getDuration(), m_fn); }
    void update(float t) override { m_fn(t); }

private:
    explicit TickAction(std::function<void(float)> fn) : m_fn(std::move(fn)) {}
    std::function<void(float)> m_fn;
};

// Logs its lifecycle, its virtual pause/resume, its updates and its drawing as "<name> <what>".
// Counts live instances so tests can check that nothing leaks or lingers.
template <typename Base>
class Probe : public Base {
public:
    static Probe* create(const std::string& name, Log* log) {
        auto* p = new Probe(name, log);
        if (!p->init()) {
            delete p;
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    ~Probe() override { --liveCount(); }
    static int& liveCount() {
        static int count = 0;
        return count;
    }

    void onEnter() override {
        Base::onEnter();
        add("enter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        add("enterDone");
    }
    void onExitTransitionDidStart() override {
        add("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        add("exit");
        Base::onExit();
    }
    void pause() override {
        add("pause");
        Base::pause();
    }
    void resume() override {
        add("resume");
        Base::resume();
    }
    void update(float dt) override {
        add("update");
        lastDt = dt;
    }
    void draw(engine::Renderer*, const engine::Mat4&, uint32_t) override { add("draw"); }

    float lastDt = -1;

private:
    Probe(const std::string& name, Log* log) : m_name(name), m_log(log) { ++liveCount(); }
    void add(const std::string& what) {
        if (m_log) m_log->push_back(m_name + " " + what);
    }

    std::string m_name;
    Log* m_log;
};

using ProbeNode = Probe<engine::Node>;
using ProbeScene = Probe<engine::Scene>;

// The entries of `log` that end with `suffix`, in order.
inline Log entriesEndingWith(const Log& log, const std::string& suffix) {
    Log out;
    for (const std::string& e : log) {
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

// `log` without its drawing entries.
inline Log withoutDraws(const Log& log) {
    Log out;
    for (const std::string& e : log) {
        if (e.size() < 5 || e.compare(e.size() - 5, 5, " draw") != 0) out.push_back(e);
    }
    return out;
}

}  // namespace coretest
