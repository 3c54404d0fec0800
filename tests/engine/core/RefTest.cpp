#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefArray.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

#include <gtest/gtest.h>

namespace rill {
namespace {

struct Mortal : Ref {
    explicit Mortal(std::function<void()> onDeath) : onDeath(std::move(onDeath)) {}
    ~Mortal() override { onDeath(); }
    std::function<void()> onDeath;
};

struct Picky : Ref {
    bool init(int value) { return value > 0; }
    bool initNegative(int value) { return value < 0; }
};

TEST(Ref, OnlyAHeldObjectOutlivesTheDrain) {
    AutoreleasePool pool;
    std::string deaths;
    make<Mortal>([&] { deaths += 'a'; });
    RefPtr held = make<Mortal>([&] { deaths += 'b'; });
    make<Mortal>([&] { deaths += 'c'; });

    pool.clear();
    EXPECT_EQ(deaths, "ac");
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held = held.get();
    held = nullptr;
    EXPECT_EQ(deaths, "acb");
}

TEST(Ref, AFreshObjectHoldsOneReferenceAndTheNextId) {
    const AutoreleasePool pool;
    const Ref* first = make<Picky>(1);
    const Ref* second = make<Picky>(1);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(second->getObjectId(), first->getObjectId() + 1);
}

TEST(Ref, EachAutoreleaseIsOneReleaseAtTheDrain) {
    AutoreleasePool pool;
    std::string deaths;
    Ref* heldOnce = make<Mortal>([&] { deaths += 'a'; });
    heldOnce->autorelease();
    heldOnce->retain();
    Ref* heldTwice = make<Mortal>([&] { deaths += 'b'; });
    heldTwice->autorelease();
    heldTwice->retain();
    heldTwice->retain();

    pool.clear();
    EXPECT_EQ(deaths, "a");
    EXPECT_EQ(heldTwice->getReferenceCount(), 1u);
    heldTwice->release();
    EXPECT_EQ(deaths, "ab");
}

TEST(PoolManager, DestroyingItDrainsAndDeletesItsPoolsNewestFirst) {
    std::string deaths;
    make<Mortal>([&] { deaths += 'b'; });
    new AutoreleasePool("inner");
    make<Mortal>([&] { deaths += 'i'; });

    PoolManager::destroyInstance();
    EXPECT_EQ(deaths, "ib");
    EXPECT_EQ(PoolManager::getInstance()->getCurrentPool()->getName(), "rill autorelease pool");
}

TEST(Ref, WhatADestructorAutoreleasesWaitsForTheNextDrain) {
    AutoreleasePool pool;
    bool heirDied = false;
    make<Mortal>([&] { make<Mortal>([&] { heirDied = true; }); });

    pool.clear();
    EXPECT_FALSE(heirDied);
    pool.clear();
    EXPECT_TRUE(heirDied);

    // A pool that goes away pays what its last drain left owing as well.
    bool lastHeirDied = false;
    {
        const AutoreleasePool scoped;
        make<Mortal>([&] { make<Mortal>([&] { lastHeirDied = true; }); });
    }
    EXPECT_TRUE(lastHeirDied);
}

TEST(Ref, MakeGivesNullWhereTheInitialiserFails) {
    const AutoreleasePool pool;
    EXPECT_TRUE(make<Picky>(1));
    EXPECT_FALSE(make<Picky>(-1));
    EXPECT_TRUE(make<Picky>(&Picky::initNegative, -1));
    EXPECT_FALSE(make<Picky>(&Picky::initNegative, 1));
}

TEST(Vector, ReleasesAnElementAfterItHasLeft) {
    Vector<Ref*> vector;
    std::vector<std::size_t> sizesAtDeath;
    for (int i = 0; i < 3; ++i)
        vector.pushBack(makeRef<Mortal>([&] { sizesAtDeath.push_back(vector.size()); }));

    vector.replace(0, vector.at(0));
    EXPECT_EQ(Vector(vector).size(), 3u);
    EXPECT_TRUE(sizesAtDeath.empty());

    vector.popBack();
    vector.clear();
    EXPECT_EQ(sizesAtDeath, (std::vector<std::size_t>{2, 0, 0}));
}

TEST(RefArray, GrowsByDoublingAndHoldsOneReferenceOnEach) {
    RefArray* array = refArrayNew(0);
    EXPECT_EQ(array->capacity, 7);
    EXPECT_EQ(array->count, 0);
    refArrayEnsureExtraCapacity(array, 7);
    EXPECT_EQ(array->capacity, 7);
    refArrayEnsureExtraCapacity(array, 29);
    EXPECT_EQ(array->capacity, 56);

    RefPtr held = makeRef<Picky>();
    const RefPtr other = makeRef<Picky>();
    refArrayAppend(array, held);
    refArrayAppend(array, held);
    EXPECT_EQ(held->getReferenceCount(), 3u);
    EXPECT_EQ(refArrayIndexOf(array, held), 0);
    EXPECT_EQ(refArrayIndexOf(array, other), -1);
    EXPECT_FALSE(refArrayContains(array, other));

    refArrayRemoveAt(array, 0, false);
    EXPECT_EQ(held->getReferenceCount(), 3u);
    held->release();
    refArrayRemoveAt(array, 0, true);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    EXPECT_EQ(array->count, 0);
    refArrayAppend(array, held);
    refArrayFree(array);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    EXPECT_EQ(array, nullptr);
    refArrayFree(array);
}

TEST(RefArray, ReleasesAnElementAfterItHasLeft) {
    RefArray* array = refArrayNew(2);
    std::string deaths;
    const auto append = [&](char name) {
        refArrayEnsureExtraCapacity(array, 1);
        refArrayAppend(array, makeRef<Mortal>([&, name] {
                           deaths += name;
                           deaths += std::to_string(array ? array->count : -1);
                       }));
    };
    for (const char name : std::string("abcde"))
        append(name);
    EXPECT_EQ(array->capacity, 8);

    refArrayRemoveAt(array, 1, true);
    EXPECT_EQ(deaths, "b4");
    refArrayRemoveAll(array);
    EXPECT_EQ(deaths, "b4e3d2c1a0");
    append('f');
    refArrayFree(array);
    EXPECT_EQ(deaths, "b4e3d2c1a0f-1");
}

} // namespace
} // namespace rill
