// A progress bar on one line of a terminal: "[##########----------]  5000/10000".
#pragma once

#include <cstddef>
#include <iosfwd>

class ProgressBar {
public:
    // Draws nothing when terminal is null; a total of 0 is not known: the items are counted.
    ProgressBar(std::ostream* terminal, std::size_t total);
    // Redraws the line for done items out of the total, when what it shows changes.
    void Show(std::size_t done);
    // Erases the line, before other text is written on the terminal and at the end.
    void Clear();

private:
    void Draw();

    std::ostream* m_terminal;
    std::size_t m_total;
    std::size_t m_done = 0;
    std::size_t m_shownPermille = 0;
    bool m_shown = false;
};
