// A table of up to Capacity rows whose rows exist only once written: a run
// pays (in memory cleared and pages touched) for the sections, profiles and
// load groups its input holds, not for the capacity of the model.
//
// Reading a row never written gives a default row, as a table cleared in
// full would. Writing row i creates the rows up to i. The storage is
// reserved for the full capacity at the start (without touching it), so a
// reference to a row stays valid while later rows are written.
#pragma once

#include <cstddef>
#include <vector>

namespace ravok {

template <class Row, std::size_t Capacity>
class RowsOnDemand {
 public:
  RowsOnDemand() { rows_.reserve(Capacity); }
  RowsOnDemand(const RowsOnDemand& other) : RowsOnDemand() { rows_ = other.rows_; }
  RowsOnDemand& operator=(const RowsOnDemand& other) {
    rows_ = other.rows_;
    return *this;
  }

  // `index` < Capacity: the callers' counts are checked against the
  // capacity when they are read.
  const Row& operator[](std::size_t index) const {
    return index < rows_.size() ? rows_[index] : kDefaultRow;
  }
  Row& operator[](std::size_t index) {
    if (index >= rows_.size() && index < Capacity) rows_.resize(index + 1);
    return rows_[index];
  }

  // The rows written; those beyond are default rows.
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  static constexpr std::size_t capacity() { return Capacity; }
  std::size_t rows_written() const { return rows_.size(); }

 private:
  static inline const Row kDefaultRow{};
  std::vector<Row> rows_;
};

}  // namespace ravok
