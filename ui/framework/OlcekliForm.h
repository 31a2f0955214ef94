#pragma once
// The base of the program's windows that follow the screen-scale factor: the first time a window
// is shown it grows (or shrinks) its size, its children's places and sizes and its fonts once by
// Olcek::OlcekCarpani(), so a window laid out for the normal scale keeps its proportions.
#include <QWidget>

class TOlcekliForm : public QWidget {
    Q_OBJECT
public:
    explicit TOlcekliForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;
    // Called first in the constructor of a window whose children all sit in layouts, before any of
    // them is made: the window's font takes the scale at once, so each child lays its text out once,
    // at its scaled size, and the window's layout sizes the window for it. The first show then
    // scales nothing more.
    void YaziyiOnceOlcekle();

private:
    void olcekle(double carpan);

    bool fOlceklendi = false;
};
