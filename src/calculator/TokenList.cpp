/*
 * Keeps the tokens in a fixed array with a live count. Inserting shifts the tail right by one and
 * removing shifts it left, so the indices after a change move.
 */
#include "calculator/TokenList.h"

#include <algorithm>

bool TokenList::append(const Token &token) {
  return insert(size_, token);
}

bool TokenList::insert(int index, const Token &token) {
  if (size_ >= kCapacity || index < 0 || index > size_) return false;
  std::move_backward(tokens_.begin() + index, tokens_.begin() + size_, tokens_.begin() + size_ + 1);
  tokens_[static_cast<std::size_t>(index)] = token;
  ++size_;
  return true;
}

void TokenList::remove(int index, int count) {
  if (index < 0 || count <= 0 || index >= size_) return;
  // The count is clipped to the tokens left: remove(3, 5) on 5 tokens removes 2.
  count = std::min(count, size_ - index);
  std::move(tokens_.begin() + index + count, tokens_.begin() + size_, tokens_.begin() + index);
  size_ -= count;
}

void TokenList::replace(int first, int last, const Token &token) {
  if (first < 0 || last < first || last >= size_) return;
  tokens_[static_cast<std::size_t>(first)] = token;
  // replace(2, 4) writes index 2 and then removes the 2 tokens that start at 3.
  remove(first + 1, last - first);
}
