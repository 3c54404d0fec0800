#pragma once

#include "game/data/master/MasterRecord.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace bramfin {

/// Owns one object for each record of a master file, in file order.
///
/// Lists such as "the owned ones" are worked out from the save when asked for, so a transaction that is undone cannot
/// leave one wrong. Pointers are good until the next load.
template <class T>
class Catalogue {
public:
    /// Replaces the objects by those of a file, each made from its record and the further arguments.
    template <class... Args>
    void load(std::string_view fileName, const Args&... arguments) {
        objects_.clear();
        append(fileName, arguments...);
    }

    template <class... Args>
    void append(std::string_view fileName, const Args&... arguments) {
        for (const MasterRecord& record : MasterRecord::load(fileName))
            objects_.push_back(std::make_unique<T>(record, arguments...));
    }

    /// The first object that passes the test, or null.
    template <class Test>
    T* findIf(Test test) const {
        const auto found =
            std::ranges::find_if(objects_, [&](const auto& object) { return std::invoke(test, *object); });
        return found == objects_.end() ? nullptr : found->get();
    }

    template <class Test>
    std::vector<T*> select(Test test) const {
        std::vector<T*> selected;
        for (const auto& object : objects_) {
            if (std::invoke(test, *object))
                selected.push_back(object.get());
        }
        return selected;
    }

    std::vector<T*> all() const {
        return select([](const T&) { return true; });
    }

    // For catalogues of things that can be bought.

    T* findType(int typeId) const {
        return findIf([typeId](const T& object) { return object.getTypeId() == typeId; });
    }

    std::vector<T*> owned() const { return select(&T::isOwned); }

    /// The type ids of the owned ones, in file order: where a list of the order of gaining starts after a load.
    std::vector<int> ownedTypeIds() const {
        std::vector<int> typeIds;
        for (const T* object : owned())
            typeIds.push_back(object->getTypeId());
        return typeIds;
    }

    /// The owned ones in the order of the ids, and after them, in file order, any owned that the ids leave out. A gain
    /// that was undone leaves its id behind but nothing owned in the save, so the save has the last word.
    std::vector<T*> ownedInOrder(const std::vector<int>& typeIds) const {
        std::vector<T*> inOrder;
        const auto add = [&](T* object) {
            if (object && object->isOwned() && std::ranges::find(inOrder, object) == inOrder.end())
                inOrder.push_back(object);
        };
        for (const int typeId : typeIds)
            add(findType(typeId));
        for (T* object : owned())
            add(object);
        return inOrder;
    }

    /// Takes ids off the end of the queue until one names something that is owned; null when none does.
    T* popOwned(std::vector<int>& typeIds) const {
        while (!typeIds.empty()) {
            T* object = findType(typeIds.back());
            typeIds.pop_back();
            if (object && object->isOwned())
                return object;
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<T>> objects_;
};

template <class T>
std::vector<T*> inShopOrder(std::vector<T*> goods) {
    std::ranges::stable_sort(goods, {}, &T::getShopOrderId);
    return goods;
}

} // namespace bramfin
