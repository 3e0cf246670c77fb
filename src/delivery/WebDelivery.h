#pragma once

#include <QString>

// The web-page surprise in delivery: Save As offers it beside the ZIP and
// the executable, and the mail hand-over attaches it instead of the
// program unless the author turned that off (the option "MailWebPage" of
// the settings store).

// The save dialog's second filter.
QString WebPageFilter(); // "Web page (*.html)"

// Writes the web page of builtFile at target, replacing it only once the
// new page is complete. Throws what ConvertSurpriseToWebPage throws.
void SaveWebPage(const QString& builtFile, const QString& target);

// Writes the web page of builtFile beside it (Surprise.exe -> Surprise.html)
// for the mail program, afresh each time, and returns its path.
QString MailWebPage(const QString& builtFile);
