#pragma once
#include <QString>
#include <QtGlobal>

// Bounds a profile or script document must keep before it is parsed into a tree. No real file
// comes near them: a script of 100,000 photos is some 30 MB and 100,000 elements, nested four
// deep. A file of 0.7 MB holding 100,000 nested elements kept the tree parser busy for
// 87 seconds; one of many gigabytes would fill the memory.
namespace XmlLimits {

constexpr qint64 MaxBytes = qint64(64) << 20;
constexpr int MaxDepth = 32;
constexpr qint64 MaxElements = 1000000;

// Empty when the document keeps within the bounds, else why it does not. Read as a stream,
// quickly, without building anything. A document that is not well-formed passes here: the
// parser then says where it breaks.
QString Check(const QString& text, int maxDepth = MaxDepth, qint64 maxElements = MaxElements);

}
