/*
 * Keeps a growable C array of objects, holding one reference for each entry. Growth is separate
 * from appending: callers make room with `refArrayEnsureExtraCapacity` before `refArrayAppend`,
 * which does not check.
 */
#include "engine/core/RefArray.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

// An object is always out of the array before it is released: its destructor may reach the same array again.

namespace rill {

RefArray* refArrayNew(int capacity) {
    // Doubling 0 would never make room, so an empty request gets some slots.
    if (capacity == 0)
        capacity = 7;
    auto* array = static_cast<RefArray*>(std::malloc(sizeof(RefArray)));
    array->count = 0;
    array->capacity = capacity;
    array->elements = static_cast<Ref**>(std::calloc(capacity, sizeof(Ref*)));
    return array;
}

void refArrayFree(RefArray*& array) {
    if (!array)
        return;
    // The caller's pointer is null before any destructor runs.
    RefArray* freed = std::exchange(array, nullptr);
    refArrayRemoveAll(freed);
    std::free(freed->elements);
    std::free(freed);
}

void refArrayDoubleCapacity(RefArray* array) {
    array->capacity *= 2;
    array->elements = static_cast<Ref**>(std::realloc(array->elements, array->capacity * sizeof(Ref*)));
}

void refArrayEnsureExtraCapacity(RefArray* array, int extra) {
    // With capacity 7, count 6 and 10 extra, 16 slots are needed, so it doubles to 14 and then 28.
    while (array->capacity < array->count + extra)
        refArrayDoubleCapacity(array);
}

int refArrayIndexOf(const RefArray* array, const Ref* object) {
    for (int index = 0; index < array->count; ++index)
        if (array->elements[index] == object)
            return index;
    return -1;
}

bool refArrayContains(const RefArray* array, const Ref* object) {
    return refArrayIndexOf(array, object) != -1;
}

void refArrayAppend(RefArray* array, Ref* object) {
    object->retain();
    array->elements[array->count++] = object;
}

// `index` must lie below `count`. Without `release`, the array's reference passes to the caller.
void refArrayRemoveAt(RefArray* array, int index, bool release) {
    Ref* removed = array->elements[index];
    std::move(array->elements + index + 1, array->elements + array->count, array->elements + index);
    array->elements[--array->count] = nullptr;
    if (release)
        removed->release();
}

void refArrayRemoveAll(RefArray* array) {
    // The count is read anew each turn, so entries that a destructor adds or removes are accounted
    // for.
    while (array->count > 0) {
        Ref* last = std::exchange(array->elements[--array->count], nullptr);
        last->release();
    }
}

} // namespace rill
