/*
 * Splits CSV text into records by shortening one view from the front: the helpers each remove what
 * they have read, and ParseCsv goes on until nothing is left. The origin moves along with the
 * text, so errors and records know their line.
 */
#include "pack/csv.hpp"

#include <algorithm>

namespace pack {
namespace {

bool Take(std::string_view& text, std::string_view start) {
    const bool found = text.starts_with(start);
    if (found) text.remove_prefix(start.size());
    return found;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& text, engine::Origin& origin) {
    if (!Take(text, "\"")) return std::string(TakeUntil(text, ",\r\n"));
    std::string cell;
    while (true) {
        cell += TakeUntil(text, "\"");
        if (!Take(text, "\"")) throw engine::ContentError(origin, "a quote is never closed");
        if (!Take(text, "\"")) break;
        cell += '"';
    }
    // Line breaks inside quotes count too, or later records would report too low a line. The
    // record took its own origin before this, so it keeps the line where it starts.
    origin.line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
}

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, engine::Origin origin) {
    // Spreadsheets like to start a file with a byte-order mark.
    Take(text, "\xEF\xBB\xBF");
    std::vector<CsvRecord> records;
    for (; !text.empty(); ++origin.line) {
        if (text.front() == '#' || text.front() == '\r' || text.front() == '\n') {
            TakeUntil(text, "\n");
        } else {
            CsvRecord& record = records.emplace_back(CsvRecord{origin});
            // A comma promises another cell, so "a," gives two, the second empty.
            do {
                record.cells.push_back(TakeCell(text, origin));
            } while (Take(text, ","));
        }
        Take(text, "\r");
        if (!Take(text, "\n") && !text.empty())
            throw engine::ContentError(origin, "there is text after a closing quote");
    }
    return records;
}

}  // namespace pack
