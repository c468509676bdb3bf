#pragma once
#include <QtGlobal>

// The most a decoder can make of the data it is given. A file whose data cannot hold the
// pixels it declares is refused before its decoder allocates them; these bounds are the
// formats' own limits, so that no file an encoder wrote is ever refused.
namespace DecoderBounds {

// a × b for non-negative a and b, the largest qint64 when it would not fit.
qint64 Product(qint64 a, qint64 b);

// a + b for non-negative a and b, the largest qint64 when it would not fit.
qint64 Sum(qint64 a, qint64 b);

// Bytes that deflate data of `bytes` bytes inflates to at most. The longest match (258 bytes)
// costs at least a one-bit length code and a one-bit distance code: 1032 bytes a byte.
qint64 MostInflated(qint64 bytes);

// Symbols that `codes` LZW codes give at most: each code's string is at most one longer than
// the one before (the first is one symbol) and no longer than the code table, 4096 entries.
qint64 MostLzwSymbols(qint64 codes);

}
