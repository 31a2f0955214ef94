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

private:
    void olcekle(double carpan);

    bool fOlceklendi = false;
};
