#pragma once

#include "FileLock.h"
#include "RegularFile.h"

#include <QByteArrayView>
#include <QString>

namespace mm {

// The byte that pads a stray tail of a record file up to the next record boundary. Every reader of
// record files skips records that cannot be real, and a record completed with these bytes is one: they
// turn the timestamp, length bytes, codes or flags of a torn record into values no writer produces.
inline constexpr char kFillerByte = char(0xFF);

// What became of an append: written whole; not tried because another holder kept the lock for the
// whole wait (the file is as it was; try again later); not written because the file's share is full or
// out of reach (no room, over quota, gone from the network: the file is as it was; try again later);
// or failed for good (no access, not a file).
struct Appended {
    enum Outcome { Written, Busy, Unreachable, Failed };
    Outcome outcome;
    explicit operator bool() const { return outcome == Written; }
};

// Appends one record to a file of fixed-size records (the record's size is the record size), which
// other processes may append to at the same time. The file is created when missing and only a regular
// file is written. While appending, a shared advisory lock is held on lockPath (created when missing),
// or on the file itself when lockPath is empty or cannot be opened; processes that rewrite the file
// hold the lock exclusive.
// - The record goes in with one write(2) to the file opened for appending, so concurrent appenders
//   never interleave.
// - A file whose length is not a whole number of records (a stray tail left by a crash, a full disk or
//   a killed writer) is first padded with kFillerByte to the next record boundary, under the exclusive
//   lock; nothing is ever cut off a file, since the tail may belong to a record still being written.
// - A write that puts only part of the record in the file takes its bytes out again under the
//   exclusive lock, so the file keeps its record boundaries; records appended after them move down.
// Each lock is waited for up to `wait`.
Appended appendRecord(const QString& path, QByteArrayView record, const QString& lockPath = {},
                      Links links = Links::NoFollow, std::chrono::milliseconds wait = kLockWait);

} // namespace mm
