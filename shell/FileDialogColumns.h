#pragma once
// The detail columns of the file dialog as a Japanese desktop shows them:
// sizes in whole KB and dates in the Japanese short form, in columns wide
// enough for their Japanese headers, whatever locale the desktop runs in.

#include <QString>

class QFileDialog;

// Call once the dialog is made (it has restored its saved header by then).
void ShowJapaneseColumns(QFileDialog& dialog);

// The size column's text for a file of `bytes`: rounded up to whole KB with
// thousands separators, "1,234 KB"; an empty file is "0 KB".
QString FileSizeText(qint64 bytes);
