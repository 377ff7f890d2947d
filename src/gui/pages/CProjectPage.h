// The project identification page: the five texts that head the calculation note, the
// program icon and the version line.
#pragma once

#include "shell/CPage.h"

#include <array>

struct AppContext;
class PageControls;
class QGridLayout;
class QLabel;
class QLineEdit;

class CProjectPage : public CPage {
    Q_OBJECT

public:
    CProjectPage(AppContext& context, QWidget* parent = nullptr);
    void UpdateTexts() override;

    static constexpr int kTextCount = 5;

private:
    void CreateTextRows(const PageControls& controls, QGridLayout* grid);
    void CreateVersionLine(const PageControls& controls, QGridLayout* grid);

    AppContext& m_context;
    std::array<QLabel*, kTextCount> m_captions{};
    std::array<QLineEdit*, kTextCount> m_texts{};
};
