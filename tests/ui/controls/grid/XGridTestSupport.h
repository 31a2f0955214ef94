/*
 * Gives the grid tests one grid to paint and click. YeniIzgara returns it shown, active and
 * focused, owned by the caller. Goruntu paints the viewport into an image, and Tikla clicks the
 * cell centre from HucreOrtasi, both in viewport coordinates.
 */
#pragma once
// A grid shown offscreen with a fixed size, and readable texts in failures.
#include "ui/controls/grid/XGrid.h"
#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline std::unique_ptr<TMurvaXGrid> YeniIzgara(int cols = 6, int rows = 10) {
    auto g = std::make_unique<TMurvaXGrid>();
    g->resize(520, 300);
    g->setColCount(cols);
    g->setRowCount(rows);
    g->show();
    QApplication::setActiveWindow(g.get());
    g->setFocus();
    return g;
}

inline QImage Goruntu(TMurvaXGrid& g) {
    return g.viewport()->grab().toImage();
}

inline QPoint HucreOrtasi(TMurvaXGrid& g, int c, int r) {
    return g.CellRect(c, r).center();
}

inline void Tikla(TMurvaXGrid& g, int c, int r) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, HucreOrtasi(g, c, r));
}
