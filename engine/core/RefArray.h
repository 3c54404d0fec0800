#pragma once

#include "engine/core/Ref.h"

namespace rill {

/// A small growable array of objects, each held by one reference.
struct RefArray {
    int count;
    int capacity;
    Ref** elements;
};

/// An empty array with room for `capacity` objects; 0 asks for 7.
RefArray* refArrayNew(int capacity);
/// Releases the objects, frees the array and nulls the pointer to it. A null array is left alone.
void refArrayFree(RefArray*& array);
void refArrayDoubleCapacity(RefArray* array);
/// Doubles the room until `extra` more objects fit.
void refArrayEnsureExtraCapacity(RefArray* array, int extra);
/// The first index that holds the object, or -1.
int refArrayIndexOf(const RefArray* array, const Ref* object);
bool refArrayContains(const RefArray* array, const Ref* object);
/// Retains the object and puts it last. The room must be there already.
void refArrayAppend(RefArray* array, Ref* object);
/// Takes the object out, releasing it where asked; the objects after it move down one place.
void refArrayRemoveAt(RefArray* array, int index, bool release);
/// Releases the objects, the last first, and leaves the array empty.
void refArrayRemoveAll(RefArray* array);

} // namespace rill
