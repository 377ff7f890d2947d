// A progress bar on one line of a terminal.
#include "ProgressBar.h"

#include <ostream>
#include <string>

namespace {

constexpr std::size_t kWidth = 40;

} // namespace

ProgressBar::ProgressBar(std::ostream* terminal, std::size_t total) : m_terminal(terminal), m_total(total) {}

void ProgressBar::Show(std::size_t done)
{
    m_done = done;
    // Redrawing for every item of a long run would spend more time on the terminal than on the work.
    const std::size_t permille = m_total == 0 ? done / 1000 : done * 1000 / m_total;
    if (m_shown && permille == m_shownPermille && done != m_total)
        return;
    m_shownPermille = permille;
    Draw();
}

void ProgressBar::Clear()
{
    if (!m_terminal || !m_shown)
        return;
    *m_terminal << "\r\033[K" << std::flush;
    m_shown = false;
}

void ProgressBar::Draw()
{
    if (!m_terminal)
        return;
    m_shown = true;
    if (m_total == 0) {
        *m_terminal << "\r" << m_done << " cases" << std::flush;
        return;
    }
    const std::size_t filled = m_total == 0 ? kWidth : m_done * kWidth / m_total;
    const std::string total = std::to_string(m_total);
    std::string done = std::to_string(m_done);
    done.insert(0, total.size() - done.size(), ' ');
    *m_terminal << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '-') << "]  " << done << "/"
                << total << std::flush;
}
