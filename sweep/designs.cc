/*
 * Hands out designs one at a time through reader_, after check_and_count() has gone over them
 * wherever the file can be started over. That pass and next() fill the same values_, so a pointer
 * from next() shows only the latest design. Without open() there is no reader, and next() gives
 * one empty design.
 */
#include "sweep/designs.h"

#include <utility>

Error Designs::open(std::string_view path, bool counted) {
  if (Error error = file_.open(path)) return error;
  if (!file_.can_start_over()) {
    if (Error error = file_.hold(counted ? kShardHold : kLookahead)) return error;
    if (counted && !file_.can_start_over()) {
      return Error(name() + " is longer than the " + std::to_string(kShardHold) +
                   " bytes -shard holds of a file that cannot be read twice; give the designs "
                   "as a regular file");
    }
  }
  reader_ = std::make_unique<Design_reader>(file_);
  if (Error error = reader_->read_header()) return error;
  columns_ = reader_->inputs();
  values_.resize(columns_.size());
  counted_ = file_.can_start_over();
  // Drops the 1 that stands for the default design; three lines must count as 3, not 4.
  count_ = 0;
  if (!counted_) return {};
  if (Error error = check_and_count()) return error;
  // Again from the start, for the rows.
  if (Error error = file_.start_over()) return error;
  // A new reader is needed: the old one still holds the line numbers and the ended state of the
  // first pass.
  reader_ = std::make_unique<Design_reader>(file_);
  if (Error error = reader_->read_header()) return error;
  if (reader_->inputs() != columns_) return Error(name() + " changed while it was read");
  return {};
}

Error Designs::check_and_count() {
  for (;;) {
    bool more = false;
    if (Error error = reader_->next(values_.data(), more)) return error;
    if (!more) return {};
    ++count_;
  }
}

Error Designs::next(const double*& values, bool& more) {
  values = values_.data();
  if (reader_ == nullptr) {
    more = given_++ == 0;
    return {};
  }
  // Stops at the count without asking the reader, so lines added since the first pass are not
  // read.
  if (counted_ && given_ == count_) {
    more = false;
    return {};
  }
  if (Error error = reader_->next(values_.data(), more)) return error;
  if (more) {
    ++given_;
  } else if (counted_) {
    return Error(name() + " changed while it was read: it ends at line " +
                 std::to_string(reader_->line()) + ", before its design " +
                 std::to_string(given_ + 1));
  }
  return {};
}

std::string Designs::message(const Error& error) const {
  if (error.line == 0) return error.message;
  return name() + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
         error.message;
}
