// Reading an ST-Bridge file (versions 1.4 and 2.0.x) into the import's plain model.
//
// The bytes are decoded as their XML declaration says: Shift_JIS (read as CP932) or UTF-8 (also with
// no declaration); any other encoding is refused. The decoded text is then read by the XML stream
// reader, with or without the 2.x namespace. A file-level fault (too large, not XML, not ST-Bridge,
// an unknown version, a document type declaration, which could declare entities that expand without
// bound) refuses the whole file with a message naming the line; nothing of it is kept.
#pragma once

#include "stb_import/stb_model.h"

#include <QByteArray>
#include <QString>

namespace tv::stb_import {

// Far above a real model (a large building's file is a few tens of MB), it keeps a foreign file from
// exhausting memory.
inline constexpr qint64 kStbFileSizeLimit = 200 * 1024 * 1024;

struct StbReadResult {
    StbDocument document;
    QString refusal; // empty when the file was read

    bool ok() const { return refusal.isEmpty(); }
};

// Reads the file at `path`; files larger than `limit` bytes are refused before they are read.
StbReadResult readStbFile(const QString& path, qint64 limit = kStbFileSizeLimit);

// Reads a file's bytes; `fileName` names it in messages.
StbReadResult readStb(const QByteArray& bytes, const QString& fileName);

} // namespace tv::stb_import
