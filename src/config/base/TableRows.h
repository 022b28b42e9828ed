// Checked access to the rows of a table, for the records' lookups.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace morvane {

// The row at a position counted from 0; nullptr outside the table.
template <class Table>
auto* RowAt(Table& table, int64_t position) {
  return position >= 0 && position < std::ssize(table) ? &table[position] : nullptr;
}

// The row at a position counted from 1.
template <class Table>
auto* NthRow(Table& table, int number) {
  return RowAt(table, int64_t{number} - 1);
}

// The same, provided that the row carries that number; a table that is out of order is not searched.
template <class Table, class Member>
auto* NumberedRow(const Table& table, int number, Member member) {
  const auto* row = NthRow(table, number);
  return row && row->*member == number ? row : nullptr;
}

// The first row whose member has a value.
template <class Table, class Member>
auto* FindRow(const Table& table, int value, Member member) {
  const auto found = std::ranges::find(table, value, member);
  return found == table.end() ? nullptr : &*found;
}

template <class Map>
auto* FindMapped(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <class Row>
std::optional<Row> CopyOfRow(const Row* row) {
  return row ? std::optional(*row) : std::nullopt;
}

template <class Table>
int RowCount(const Table& table) {
  return static_cast<int>(table.size());
}

}  // namespace morvane
