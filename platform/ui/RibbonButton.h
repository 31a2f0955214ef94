#pragma once
// A button of a ribbon group: large (picture over a caption of up to two lines) or small
// (picture beside the caption), painted in the skin's colours; a drop-down shows its arrow.
#include <QToolButton>

class TRibbonButton : public QToolButton {
    Q_OBJECT
public:
    explicit TRibbonButton(QWidget* parent = nullptr);

    bool Large() const { return fLarge; }
    void SetLarge(bool large);
    // The height a large button fills (the three small rows of a group).
    void SetContentHeight(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The caption of a large button broken into at most two lines.
    QStringList CaptionLines() const;
    // Caption, shortcut and hint of the action in one tip (again after setDefaultAction).
    void RefreshTip();

protected:
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    bool fLarge = false;
    int fContentHeight = 66;
};
