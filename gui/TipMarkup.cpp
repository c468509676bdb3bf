#include "gui/TipMarkup.h"

#include <optional>

namespace {

std::optional<ETipFormat> FormatOf(const QString& word)
{
    if (word == QLatin1String("bold"))
        return ETipFormat::Bold;
    if (word == QLatin1String("italic"))
        return ETipFormat::Italic;
    if (word == QLatin1String("heading"))
        return ETipFormat::Heading;
    if (word == QLatin1String("code"))
        return ETipFormat::Code;
    return std::nullopt;
}

}

STipParagraph ParseTipMarkup(const QString& paragraph)
{
    STipParagraph out;
    std::optional<STipRange> open;
    const qsizetype n = paragraph.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = paragraph.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n && paragraph.at(i + 1) == QLatin1Char('\\')) {
                out.Text += QLatin1Char('\\');
                ++i;
                continue;
            }
            const qsizetype brace = paragraph.indexOf(QLatin1Char('{'), i + 1);
            const std::optional<ETipFormat> format =
                brace > i ? FormatOf(paragraph.mid(i + 1, brace - i - 1)) : std::nullopt;
            if (format) {
                open = STipRange{int(out.Text.size()), 0, *format};
                i = brace;
                continue;
            }
        } else if (c == QLatin1Char('}') && open) {
            open->Length = int(out.Text.size()) - open->Start;
            out.Ranges.append(*open);
            open.reset();
            continue;
        }
        out.Text += c;
    }
    if (open) {
        open->Length = int(out.Text.size()) - open->Start;
        out.Ranges.append(*open);
    }
    return out;
}
