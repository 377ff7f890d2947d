// The margins of a page's checks beside its values: each quantity, its value, its limit
// and their ratio, a row beyond its limit in bold dark red.
#pragma once

#include "engine/CheckMargins.h"

#include <QGroupBox>

#include <vector>

class QGridLayout;

class CMarginsBox : public QGroupBox {
    Q_OBJECT

public:
    CMarginsBox(const CheckMargins& margins, const std::vector<CheckMargins::Item>& items,
                QWidget* parent = nullptr);

private:
    void AddHeadings(QGridLayout* grid);
    void AddRow(QGridLayout* grid, int row, CheckMargins::Item item, const Margin& margin);
};

// The caption of an item in the current language ("Contrainte des aciers").
QString MarginCaption(CheckMargins::Item item);
// A value or a limit of an item in its unit: stresses, moments, forces, Af/sf per metre.
QString MarginQuantity(CheckMargins::Item item, double value);
