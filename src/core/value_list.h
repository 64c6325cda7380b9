#pragma once

#include <stdexcept>
#include <vector>

namespace lumvaro {

/// A growing list of numbers. An index out of range is a `std::out_of_range` and changes nothing.
template <typename Value>
class ValueList {
public:
    int Count() const { return static_cast<int>(values_.size()); }
    Value Get(int index) const { return *At(index, Count() - 1); }
    void Add(Value value) { values_.push_back(value); }
    void Insert(int index, Value value) { values_.insert(At(index, Count()), value); }
    void Delete(int index) { values_.erase(At(index, Count() - 1)); }
    void Clear() { values_.clear(); }

private:
    auto At(int index, int last_allowed) const {
        if (index < 0 || index > last_allowed) throw std::out_of_range("List index out of bounds");
        return values_.begin() + index;
    }

    std::vector<Value> values_;
};

using TStelIntegerList = ValueList<int>;
using TStelDoubleList = ValueList<double>;

} // namespace lumvaro
