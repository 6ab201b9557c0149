#include "make_capture.h"

#include <functional>
#include <vector>

#include "screen/charset/cp437.h"
#include "screen/charset/utf8.h"

namespace {

const std::string LINE_END = "\r\n";

std::string joined(const std::vector<std::string>& lines) {
    std::string list;
    for (std::size_t i = 0; i < lines.size(); ++i) list += (i > 0 ? LINE_END : "") + lines[i];
    return list;
}

std::string each_line(const std::string& list, const std::function<std::string(const std::string&)>& change) {
    std::vector<std::string> lines = lines_of(list);
    for (std::string& line : lines) line = change(line);
    return joined(lines);
}

// `codes[i]` before column `columns[i]` of the line, where the line reaches it.
std::string with_codes_at_columns(const std::string& line, const char* const codes[4], const char* reset) {
    static const std::size_t columns[4] = {0, 13, 23, 33};
    std::string out;
    for (std::size_t i = 0; i < 4 && columns[i] <= line.size(); ++i) {
        const std::size_t end = i + 1 < 4 ? std::min(columns[i + 1], line.size()) : line.size();
        out += codes[i] + line.substr(columns[i], end - columns[i]);
    }
    return out + reset;
}

// Each run of blanks between `start` and the next non-blank, replaced by `send`.
std::string replacing_blank_runs(
    const std::string& line, const std::function<std::string(std::size_t column, std::size_t count)>& send) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] != ' ') {
            out += line[i++];
            continue;
        }
        std::size_t end = line.find_first_not_of(' ', i);
        if (end == std::string::npos) end = line.size();
        out += send(i, end - i);
        i = end;
    }
    return out;
}

}  // namespace

std::vector<std::string> lines_of(const std::string& list) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = list.find(LINE_END, start)) != std::string::npos;
         start = end + LINE_END.size())
        lines.push_back(list.substr(start, end - start));
    lines.push_back(list.substr(start));
    return lines;
}

std::string with_ansi_colours(const std::string& list) {
    static const char* const colours[4] = {"\x1b[1;33m", "\x1b[1;32m", "\x1b[0;36m", "\x1b[0;37m"};
    return each_line(list,
                     [](const std::string& line) { return with_codes_at_columns(line, colours, "\x1b[0m"); });
}

std::string with_pcboard_colours(const std::string& list) {
    static const char* const colours[4] = {"@X0E", "@X0a", "@X03", "@X07"};
    return each_line(list,
                     [](const std::string& line) { return with_codes_at_columns(line, colours, "@X07"); });
}

std::string with_cursor_moves(const std::string& list) {
    return each_line(list, [](const std::string& line) {
        return replacing_blank_runs(line, [](std::size_t, std::size_t count) {
            return count < 2 ? std::string(count, ' ') : "\x1b[" + std::to_string(count) + "C";
        });
    });
}

std::string with_tabs(const std::string& list) {
    return each_line(list, [](const std::string& line) {
        return replacing_blank_runs(line, [](std::size_t column, std::size_t count) {
            std::string out;
            const std::size_t end = column + count;
            for (std::size_t stop; (stop = (column / 8 + 1) * 8) <= end && stop - column >= 2; column = stop)
                out += '\t';
            return out + std::string(end - column, ' ');
        });
    });
}

std::string with_more_prompts(const std::string& list, int every) {
    const std::string prompt = "\x1b[1;32mMore? (Y)es, (N)o, (NS)non-stop? ";
    const std::size_t shown = prompt.size() - 7;
    const std::string by_backspaces =
        prompt + std::string(shown, '\b') + std::string(shown, ' ') + std::string(shown, '\b');
    const std::string by_erase = prompt + "\r\x1b[K";
    std::vector<std::string> lines = lines_of(list);
    for (std::size_t i = every, n = 0; i < lines.size(); i += every, ++n)
        lines[i] = (n % 2 == 0 ? by_backspaces : by_erase) + lines[i];
    return joined(lines);
}

std::string with_page_breaks(const std::string& list, int every) {
    std::vector<std::string> lines = lines_of(list);
    std::string out = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool page = i % every == 0;
        if (page && (i / every) % 2 == 1)
            out += LINE_END + "\f" + lines[i];
        else
            out += (page ? "\x1b[2J\x1b[H" : LINE_END) + lines[i];
    }
    return out;
}

std::string with_box_art(const std::string& list) {
    const std::string rule(38, '\xcd');
    std::string title = "\xfb Nouveaut\x82s CP/M, \x82t\x82 1994";
    title.resize(38, ' ');
    const std::string frame =
        "\xc9" + rule + "\xbb" + LINE_END + "\xba" + title + "\xba" + LINE_END + "\xc8" + rule + "\xbc";
    std::string drawn = each_line(list, [](const std::string& line) {
        if (line.empty() || line.find_first_not_of("= ") != std::string::npos) {
            if (line.size() < 10 || line.find_first_not_of('-') != std::string::npos) return line;
            return std::string(line.size(), '\xc4');
        }
        std::string out = line;
        for (char& c : out) c = c == '=' ? '\xcd' : c;
        return out;
    });
    return frame + LINE_END + drawn;
}

std::string as_utf8(const std::string& cp437_list) {
    std::string out;
    for (unsigned char byte : cp437_list)
        out += byte < 128 ? std::string(1, static_cast<char>(byte)) : utf8_of(cp437_glyphs[byte]);
    return out;
}

std::string art_row() { return std::string(80, '\xdc'); }

std::string with_sauce_art(const std::string& list) {
    std::string art;
    for (int row = 0; row < ART_ROWS; ++row) art += "\x1b[1;3" + std::to_string(row + 1) + "m" + art_row();
    art += "\x1b[0m";
    // The record's fields: title, author, group, date, then the file size,
    // data and file type, width 80 and height in rows, each little-endian,
    // and no comment lines; bytes of every kind, a line feed among them.
    std::string sauce = "SAUCE00";
    for (const char* field : {"Logon screen", "Sysop", "Board"}) {
        std::string text = field;
        text.resize(field == std::string("Logon screen") ? 35 : 20, ' ');
        sauce += text;
    }
    sauce += "19940127";
    const std::size_t size = art.size();
    for (int k = 0; k < 4; ++k) sauce += static_cast<char>(size >> (8 * k) & 0xFF);
    sauce += std::string("\x01\x01\x50\x00\x0a\x00\x00\x00\x00\x00\x00\xff", 12);
    sauce.resize(128, '\0');
    return art + "\x1a" + sauce + LINE_END + list;
}

std::string with_full_width_rows(const std::string& list) {
    std::vector<std::string> lines = lines_of(list);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool after_rule = i > 0 && !lines[i - 1].empty() && lines[i - 1][0] == '=';
        if (i > 0) out += LINE_END;
        if (after_rule) out += "\x1b[1;34m" + art_row() + "\x1b[0m";
        out += lines[i];
    }
    return out;
}

std::string status_row(int drawn) { return "Time left: " + std::to_string(60 - drawn % 60) + " min"; }

std::string with_status_lines(const std::string& list, int every) {
    std::vector<std::string> lines = lines_of(list);
    int drawn = 0;
    for (std::size_t i = 0; i < lines.size(); i += static_cast<std::size_t>(every)) {
        std::string& line = lines[i];
        const std::size_t middle = line.size() / 2;
        const bool escapes = drawn % 2 == 0;
        ++drawn;
        line.insert(middle, std::string(escapes ? "\x1b"
                                                  "7"
                                                : "\x1b[s") +
                                "\x1b[25;1H\x1b[1;37;44m" + status_row(drawn) + "\x1b[K\x1b[0m" +
                                (escapes ? "\x1b"
                                           "8"
                                         : "\x1b[u"));
    }
    return "\x1b[1;24r" + joined(lines);
}

std::string with_telnet_negotiation(const std::string& list, int every) {
    std::vector<std::string> lines = lines_of(list);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string sent;
        for (const char c : lines[i]) sent += c == '\xff' ? std::string("\xff\xff") : std::string(1, c);
        if (i % every == static_cast<std::size_t>(every) - 1) sent += "\xff\xf9";
        lines[i] = sent;
    }
    return std::string("\xff\xfb\x01\xff\xfb\x03\xff\xfd\x1f\xff\xfa\x18\x01\xff\xf0", 15) + joined(lines);
}
