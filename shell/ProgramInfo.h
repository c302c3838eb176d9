#pragma once
// The program's title and version, as the about box and the messages show them.

#include <QString>

inline const QString kProgramTitle = QStringLiteral("Dorvane");
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;
