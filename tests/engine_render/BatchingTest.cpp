// Queue order, z sorting, batching of quads, and the statistics of a frame.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

using namespace engine;
using rendertest::RenderTest;
using Kind = NullBackend::CallKind;

namespace {

// These tests queue sprites, batch nodes or raw commands, let the renderer turn the queue into
// draws on a NullBackend, and read its call log back: how many draws there were, with which
// texture and blending, and which quads in what order. Tests with a node tree go through
// drawFrame(); those about the queue itself call addCommand() and render() directly. The fixture's
// backend has been asked to record quads, which the checks on positions and quad counts depend on.
// The log describes the latest render, so it must be read before the next one.
class Batching : public RenderTest {
protected:
    // The 4 × 4 size is built into the expected numbers below: an unscaled sprite reaches 2 to
    // either side of its centre. The seed varies the pixels; what tells two textures apart in the
    // checks is their backend id.
    Texture2D* makeTexture(uint8_t seed) {
        const std::vector<uint8_t> px = rendertest::patternPixels(4, 4, seed);
        return Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 4, 4);
    }

    // The texture ids and quad counts of the frame's draws.
    std::vector<std::pair<TextureId, size_t>> drawSummary() const {
        std::vector<std::pair<TextureId, size_t>> out;
        // The count is the number of recorded quads, so it reads 0 on a backend that was not asked
        // to keep them, even though the draw itself is listed.
        for (const NullBackend::Call* c : backend()->draws()) out.emplace_back(c->texture, c->quads.size());
        return out;
    }
};

// The command holds a pointer to the caller's quad, so the quad must outlive the render() that
// draws it. Blending and program state stay at the command's defaults, which leaves texture, z and
// queue order to decide what merges.
QuadCommand quadOf(Texture2D* texture, const V3F_C4B_T2F_Quad& quad, float z = 0) {
    QuadCommand c;
    c.globalZ = z;
    c.texture = texture;
    c.quads = &quad;
    c.quadCount = 1;
    return c;
}

}  // namespace

TEST_F(Batching, ConsecutiveSpritesOfOneTextureShareADrawCallAndATextureChangeSplits) {
    Texture2D* a = makeTexture(1);
    Texture2D* b = makeTexture(2);
    const TextureId ia = a->getBackendId(), ib = b->getBackendId();
    struct Case {
        std::string textures;  // one letter per sprite, in visit order
        std::vector<std::pair<TextureId, size_t>> draws;
    };
    // A batch grows only while the texture stays the same and is not reopened later: in "aabba"
    // the last a comes after b, so it gets a third draw instead of joining the first two.
    const Case cases[] = {
        {"aaaa", {{ia, 4}}},
        {"aabba", {{ia, 2}, {ib, 2}, {ia, 1}}},
        {"abab", {{ia, 1}, {ib, 1}, {ia, 1}, {ib, 1}}},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        for (char t : c.textures) root->addChild(Sprite::createWithTexture(t == 'a' ? a : b));
        drawFrame(root);
        EXPECT_EQ(drawSummary(), c.draws) << c.textures;
        EXPECT_EQ(renderer()->getDrawnBatches(), c.draws.size()) << c.textures;
        // A quad has 4 vertices however the sprites are batched, so "aabba" gives 20 vertices in 3
        // draws.
        EXPECT_EQ(renderer()->getDrawnVertices(), 4 * c.textures.size()) << c.textures;
    }
}

TEST_F(Batching, SpritesWithDifferentBlendOrProgramStateDoNotMerge) {
    // Translucent, so that every draw keeps the blending its sprite asks for.
    std::vector<uint8_t> px = rendertest::patternPixels(4, 4, 1);
    for (size_t alpha = 3; alpha < px.size(); alpha += 4) px[alpha] = 128;
    Texture2D* a = Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 4, 4);
    // The sources can be empty shells because the check compares just the pointer of the state
    // that reaches the backend.
    ProgramState* shaded = ProgramState::create(Program::createFromSources("void main(){}", "void main(){}"));
    Node* root = Node::create();
    Sprite* plain = Sprite::createWithTexture(a);
    Sprite* additive = Sprite::createWithTexture(a);
    additive->setBlendFunc(BlendFunc::ADDITIVE);
    Sprite* custom = Sprite::createWithTexture(a);
    custom->setProgramState(shaded);
    root->addChild(plain);
    root->addChild(additive);
    root->addChild(custom);
    drawFrame(root);
    // The three sprites share one texture, so the splits can come from nothing but the blend
    // function and the program state.
    ASSERT_EQ(backend()->draws().size(), 3u);
    EXPECT_EQ(backend()->draws()[0]->blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(backend()->draws()[0]->programState, nullptr);
    EXPECT_EQ(backend()->draws()[1]->blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(backend()->draws()[2]->programState, shaded);
}

TEST_F(Batching, QuadsReachTheBackendInWorldSpace) {
    Texture2D* a = makeTexture(1);  // 4 × 4
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Sprite* sprite = Sprite::createWithTexture(a);
    sprite->setPosition(10, 20);
    // A clockwise quarter turn takes an offset (x, y) from the centre to (y, -x).
    sprite->setRotation(90);  // clockwise
    sprite->setScale(2);
    parent->addChild(sprite);
    drawFrame(parent);
    ASSERT_EQ(backend()->draws().size(), 1u);
    const V3F_C4B_T2F_Quad& q = backend()->draws()[0]->quads[0];
    // The 8 × 8 picture centred on (110, 220); turned clockwise, its top-left corner is at the top-right.
    EXPECT_NEAR(q.tl.vertices.x, 114, 1e-4);
    // The top-left offset (-4, 4) turns into (4, 4), and 220 + 4 = 224; the bottom-right offset
    // (4, -4) turns into (-4, -4), giving (106, 216). The tolerance absorbs the rounding of the
    // rotation.
    EXPECT_NEAR(q.tl.vertices.y, 224, 1e-4);
    EXPECT_NEAR(q.br.vertices.x, 106, 1e-4);
    EXPECT_NEAR(q.br.vertices.y, 216, 1e-4);
}

// Transforms are kept from frame to frame: a node that moves (or whose parent moves) is drawn at its
// new place, loose or in a batch node, and one that does not stays.
TEST_F(Batching, MovedNodesAreDrawnAtTheirNewPlaceLooseAndInABatchNode) {
    Texture2D* page = makeTexture(5);  // 4 × 4
    Node* root = Node::create();
    Node* holder = Node::create();
    Sprite* loose = Sprite::createWithTexture(page);
    holder->addChild(loose);
    root->addChild(holder);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(page, 2);
    Sprite* carton = Sprite::createWithTexture(page);
    Sprite* face = Sprite::createWithTexture(page);
    carton->addChild(face);
    batch->addChild(carton);
    root->addChild(batch);
    // The bottom-left x of each quad of the frame, in draw order: loose, carton, face.
    auto leftEdges = [&] {
        // Every call draws a whole new frame, so each expectation below also leaves behind the
        // kept transforms that the next move has to update.
        drawFrame(root);
        std::vector<float> xs;
        // Edges are collected across draws, so the result does not depend on whether the loose
        // sprite and the batch node share a draw.
        for (const NullBackend::Call* c : backend()->draws()) {
            for (const V3F_C4B_T2F_Quad& q : c->quads) xs.push_back(q.bl.vertices.x);
        }
        return xs;
    };
    // The face sits at its carton's bottom-left corner, where a child's coordinates start, so the
    // left edges begin at -2, -2 and -4.
    const std::vector<float> start = leftEdges();
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(leftEdges(), start) << "nothing moved";

    holder->setPosition(10, 0);
    // Only the loose sprite hangs below the holder; the batch node is its sibling and must stay.
    EXPECT_EQ(leftEdges(), (std::vector<float>{start[0] + 10, start[1], start[2]}));
    root->setPosition(100, 0);
    // Moves add up along the parents: 10 from the holder and 100 from the root make 110, and the
    // root's move must also pass through the batch node to its sprites.
    EXPECT_EQ(leftEdges(), (std::vector<float>{start[0] + 110, start[1] + 100, start[2] + 100}));
    carton->setPosition(1, 0);
    EXPECT_EQ(leftEdges(), (std::vector<float>{start[0] + 110, start[1] + 101, start[2] + 101}));
    face->setScale(2);  // about its centre: its left edge moves out by half its width
    // The face is 4 wide, so doubling it moves its left edge from 2 to 4 left of its centre: 101 -
    // 2 = 99 from its start of -4, which is x = 95.
    EXPECT_EQ(leftEdges(), (std::vector<float>{start[0] + 110, start[1] + 101, start[2] + 99}));
}

// A sprite that did not move keeps its drawn quad between frames: every change to the quad itself
// must still reach the next frame, loose and in a batch node.
TEST_F(Batching, AChangedQuadOfASpriteThatDidNotMoveIsDrawnChanged) {
    struct Change {
        const char* what;
        void (*apply)(Sprite*);
    };
    const Change changes[] = {
        {"colour", [](Sprite* s) { s->setColor(Color3B(10, 20, 30)); }},
        {"opacity", [](Sprite* s) { s->setOpacity(40); }},
        {"flip", [](Sprite* s) { s->setFlippedX(true); }},
        {"texture rectangle", [](Sprite* s) { s->setTextureRect(Rect(1, 1, 2, 3)); }},
    };
    for (const Change& change : changes) {
        // A new tree for each change keeps an earlier change from causing the redraw that a later
        // one is meant to prove.
        Texture2D* page = makeTexture(6);  // 4 × 4
        Node* root = Node::create();
        Sprite* loose = Sprite::createWithTexture(page);
        root->addChild(loose);
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(page, 1);
        Sprite* batched = Sprite::createWithTexture(page);
        batch->addChild(batched);
        root->addChild(batch);
        // With the root off the origin, a quad passed on in the sprite's own coordinates cannot
        // match the expected one.
        root->setPosition(7, 9);
        // The quads of the frame in draw order: loose, batched.
        auto drawn = [&] {
            drawFrame(root);
            std::vector<V3F_C4B_T2F_Quad> quads;
            for (const NullBackend::Call* c : backend()->draws()) {
                quads.insert(quads.end(), c->quads.begin(), c->quads.end());
            }
            return quads;
        };
        // This first frame matters: it gives the sprites a kept quad that could go stale.
        const std::vector<V3F_C4B_T2F_Quad> before = drawn();
        ASSERT_EQ(before.size(), 2u) << change.what;
        change.apply(loose);
        change.apply(batched);
        const std::vector<V3F_C4B_T2F_Quad> after = drawn();
        ASSERT_EQ(after.size(), 2u) << change.what;
        const Mat4 rootToWorld = root->getNodeToParentTransform();
        // The batch node's own transform is part of the chain, so the batched sprite needs one
        // more factor than the loose one.
        const Mat4 toWorld[] = {rootToWorld * loose->getNodeToParentTransform(),
                                rootToWorld * batch->getNodeToParentTransform() * batched->getNodeToParentTransform()};
        for (size_t i = 0; i < after.size(); ++i) {
            // getQuad() is taken here in the sprite's own coordinates; the copy is carried to
            // world space corner by corner before comparing.
            V3F_C4B_T2F_Quad expected = (i == 0 ? loose : batched)->getQuad();
            for (V3F_C4B_T2F* v : {&expected.tl, &expected.bl, &expected.tr, &expected.br}) {
                v->vertices = toWorld[i].transformPoint(v->vertices);
            }
            // This guards the next check: a change that left the quad as it was would otherwise
            // pass without proving anything.
            EXPECT_NE(std::memcmp(&after[i], &before[i], sizeof after[i]), 0) << change.what << ", quad " << i;
            // The bytes are compared, so positions, colours and texture coordinates must agree
            // exactly, without tolerance.
            EXPECT_EQ(std::memcmp(&after[i], &expected, sizeof expected), 0) << change.what << ", quad " << i;
        }
    }
}

TEST_F(Batching, CartonsAndTheirFacesInABatchNodeAreOneDrawCall) {
    Texture2D* page = makeTexture(3);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(page, 2);  // capacity 2, grows
    const int cartons = 6;
    for (int i = 0; i < cartons; ++i) {
        Sprite* carton = Sprite::createWithTexture(page);
        carton->setPosition(50.0f * i, 0);
        Sprite* face = Sprite::createWithTexture(page);
        face->setTextureRect(Rect(0, 0, 2, 2));
        face->setPosition(2, 2);  // the carton's centre
        carton->addChild(face, 1, 70001);
        batch->addChild(carton, 200);
    }
    Sprite* hidden = Sprite::createWithTexture(page);
    // The child is not hidden itself; it must be skipped because its parent is.
    hidden->addChild(Sprite::createWithTexture(page));
    hidden->setVisible(false);
    batch->addChild(hidden, 200);

    drawFrame(batch);

    ASSERT_EQ(backend()->draws().size(), 1u);
    const NullBackend::Call& call = *backend()->draws()[0];
    EXPECT_EQ(call.texture, page->getBackendId());
    // Six cartons and six faces make 12 quads, well past the capacity of 2, and growing must not
    // split the draw.
    ASSERT_EQ(call.quads.size(), 2u * cartons);  // the hidden carton and its face are skipped
    // Visit order: each carton, then its face on top; the face is placed through the carton's transform.
    for (int i = 0; i < cartons; ++i) {
        const V3F_C4B_T2F_Quad& carton = call.quads[2 * i];
        const V3F_C4B_T2F_Quad& face = call.quads[2 * i + 1];
        EXPECT_FLOAT_EQ(carton.bl.vertices.x, 50.0f * i - 2);
        EXPECT_FLOAT_EQ(carton.tr.vertices.x, 50.0f * i + 2);
        // The carton's corner is at 50i - 2, the face's centre 2 further at 50i, and half its
        // width of 2 gives 50i - 1.
        EXPECT_FLOAT_EQ(face.bl.vertices.x, 50.0f * i - 1);  // a 2 × 2 face centred on the carton
        EXPECT_FLOAT_EQ(face.tr.vertices.y, 1);
    }
    EXPECT_EQ(renderer()->getDrawnBatches(), 1u);
}

TEST_F(Batching, BatchNodeDrawsNegativeZChildrenBeforeTheirParentAndSkipsOtherNodes) {
    Texture2D* page = makeTexture(3);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(page);
    Sprite* carton = Sprite::createWithTexture(page);
    Sprite* behind = Sprite::createWithTexture(page);
    // The 1 × 1 rectangle makes this sprite recognisable by width, since both share a texture and
    // a draw.
    behind->setTextureRect(Rect(0, 0, 1, 1));
    carton->addChild(behind, -1);
    batch->addChild(carton);
    batch->addChild(Node::create());
    drawFrame(batch);
    ASSERT_EQ(backend()->draws().size(), 1u);
    const auto& quads = backend()->draws()[0]->quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].tr.vertices.x - quads[0].bl.vertices.x, 1);  // the z -1 child first
    EXPECT_FLOAT_EQ(quads[1].tr.vertices.x - quads[1].bl.vertices.x, 4);
}

TEST_F(Batching, ASpriteOfAnotherTextureInABatchNodeStartsANewDrawCall) {
    Texture2D* page = makeTexture(3);
    Texture2D* other = makeTexture(4);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(page);
    batch->addChild(Sprite::createWithTexture(page));
    batch->addChild(Sprite::createWithTexture(other));
    batch->addChild(Sprite::createWithTexture(page));
    drawFrame(batch);
    // Visit order wins over fewer draws: the two page sprites are not gathered around the other
    // one.
    EXPECT_EQ(drawSummary(), (std::vector<std::pair<TextureId, size_t>>{
                                 {page->getBackendId(), 1}, {other->getBackendId(), 1}, {page->getBackendId(), 1}}));
}

TEST_F(Batching, ABatchWhosePictureDidNotLoadStillDrawsTheSpritesThatHaveOne) {
    Texture2D* page = makeTexture(3);
    SpriteBatchNode* batch = SpriteBatchNode::create("no-such-picture.png");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getTexture(), nullptr);
    batch->addChild(Sprite::createWithTexture(page));
    // It contributes no quad and does not break the batch, so the page sprites on either side of
    // it still share one draw.
    batch->addChild(Sprite::create());  // a stand-in for a frame that is missing too
    batch->addChild(Sprite::createWithTexture(page));
    drawFrame(batch);
    EXPECT_EQ(drawSummary(), (std::vector<std::pair<TextureId, size_t>>{{page->getBackendId(), 2}}));
}

TEST_F(Batching, BatchingNeverCrossesACustomCommandAndOrderIsKept) {
    Texture2D* a = makeTexture(1);
    V3F_C4B_T2F_Quad quad;
    std::vector<std::string> order;
    renderer()->addCommand(quadOf(a, quad));
    renderer()->addCommand(quadOf(a, quad));
    CustomCommand custom;
    custom.init(0);
    // This runs inside render(). The two quads queued before it must have reached the backend by
    // then, hence one draw at that moment. It captures locals by reference, so render() has to
    // happen within this test.
    custom.func = [&] {
        order.push_back("custom after " + std::to_string(backend()->draws().size()) + " draws");
        renderer()->addDrawnBatches(1);
        renderer()->addDrawnVertices(4);
    };
    renderer()->addCommand(custom);
    renderer()->addCommand(quadOf(a, quad));
    renderer()->render();

    EXPECT_EQ(order, (std::vector<std::string>{"custom after 1 draws"}));
    ASSERT_EQ(backend()->draws().size(), 2u);
    EXPECT_EQ(backend()->draws()[0]->quads.size(), 2u);
    EXPECT_EQ(backend()->draws()[1]->quads.size(), 1u);
    // Two quad draws plus the one batch the callback reports; the vertices are 3 × 4 from quads
    // plus its 4, so 16.
    EXPECT_EQ(renderer()->getDrawnBatches(), 3u);
    EXPECT_EQ(renderer()->getDrawnVertices(), 16u);
}

TEST_F(Batching, CommandsAreStablySortedByGlobalZ) {
    Texture2D* a = makeTexture(1);
    Texture2D* b = makeTexture(2);
    V3F_C4B_T2F_Quad q1, q2, q3;
    // The x values serve as labels to recognise the quads after sorting.
    q1.tl.vertices.x = 1;
    q2.tl.vertices.x = 2;
    q3.tl.vertices.x = 3;
    renderer()->addCommand(quadOf(a, q1, 1));
    renderer()->addCommand(quadOf(b, q2, 0));
    renderer()->addCommand(quadOf(a, q3, 1));
    renderer()->render();
    // z 0 first; the two z 1 quads keep their order and, now adjacent, batch.
    ASSERT_EQ(backend()->draws().size(), 2u);
    EXPECT_EQ(backend()->draws()[0]->texture, b->getBackendId());
    ASSERT_EQ(backend()->draws()[1]->quads.size(), 2u);
    EXPECT_EQ(backend()->draws()[1]->quads[0].tl.vertices.x, 1);
    EXPECT_EQ(backend()->draws()[1]->quads[1].tl.vertices.x, 3);
}

TEST_F(Batching, ScissorRectanglesNestByIntersectionAndEndWithTheirPop) {
    Texture2D* a = makeTexture(1);
    V3F_C4B_T2F_Quad quad;
    renderer()->addCommand(quadOf(a, quad));
    renderer()->pushScissor(Rect(40, 190, 560, 640));
    renderer()->addCommand(quadOf(a, quad));
    // The outer rectangle spans x 40 to 600 and y 190 to 830, this one x 0 to 100 and y 100 to
    // 300. They overlap in x 40 to 100 and y 190 to 300, which is 60x110 at 40,190.
    renderer()->pushScissor(Rect(0, 100, 100, 200));
    renderer()->addCommand(quadOf(a, quad));
    renderer()->popScissor();
    renderer()->popScissor();
    renderer()->addCommand(quadOf(a, quad));
    renderer()->render();

    std::vector<std::string> seen;
    for (const NullBackend::Call& c : backend()->calls()) {
        if (c.kind == Kind::Quads) seen.push_back("quads");
        if (c.kind == Kind::Scissor && !c.scissorEnabled) seen.push_back("off");
        if (c.kind == Kind::Scissor && c.scissorEnabled) {
            const Rect& r = c.scissorRect;
            seen.push_back(std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)) + " " +
                           std::to_string(int(r.size.width)) + "x" + std::to_string(int(r.size.height)));
        }
    }
    // Four quads of one texture stay four draws because a scissor change lies between them. The
    // first pop brings back the outer rectangle, not the full view; the second turns the scissor
    // off.
    EXPECT_EQ(seen, (std::vector<std::string>{"quads", "40,190 560x640", "quads", "40,190 60x110", "quads",
                                              "40,190 560x640", "off", "quads"}));
}

// The fixture asks its backend for the quads; a backend nobody asked logs the calls without them.
TEST_F(Batching, TheBackendKeepsTheDrawnQuadsOnlyOnceAskedAndItsCallsAlways) {
    Texture2D* a = makeTexture(1);
    // This takes the place of the fixture's backend, which was already recording quads; from here
    // on backend() is the new one.
    renderer()->setBackend(std::make_unique<NullBackend>());
    Node* root = Node::create();
    root->addChild(Sprite::createWithTexture(a));
    root->addChild(Sprite::createWithTexture(a));
    drawFrame(root);
    ASSERT_EQ(backend()->draws().size(), 1u);
    EXPECT_EQ(backend()->draws()[0]->kind, Kind::Quads);
    EXPECT_EQ(backend()->draws()[0]->texture, a->getBackendId());
    EXPECT_TRUE(backend()->draws()[0]->quads.empty());
    // The renderer counts vertices itself, so 2 quads give 8 even though the backend kept none.
    EXPECT_EQ(renderer()->getDrawnVertices(), 8u);

    backend()->recordQuads();
    drawFrame(root);
    EXPECT_EQ(drawSummary(), (std::vector<std::pair<TextureId, size_t>>{{a->getBackendId(), 2}}));
}

TEST_F(Batching, TheQueueIsEmptiedByEachRender) {
    Texture2D* a = makeTexture(1);
    Node* root = Node::create();
    root->addChild(Sprite::createWithTexture(a));
    drawFrame(root);
    // Nothing was queued since the frame, so a command left over from it would show up here as a
    // draw. The statistics must start again from zero as well.
    renderer()->render();
    EXPECT_TRUE(backend()->draws().empty());
    EXPECT_EQ(renderer()->getDrawnBatches(), 0u);
}
