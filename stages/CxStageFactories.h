#pragma once

class CxStageFactory;

// The set factories by set id: the one place that knows all eighteen stage sets. It stands apart
// from the factory base, which the sets derive from, so no file of the sets includes its own users.
class CxStageFactories {
public:
    CxStageFactories() = delete;

    // A new factory of set 0 to 16 or 990; null for any other set id. The caller deletes it.
    static CxStageFactory* create(unsigned setId);
};
