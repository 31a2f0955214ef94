#pragma once
// The start window's progress page: what the start is doing, over a running bar. The window
// opens on it while it loads.
#include <QWidget>

class QLabel;
class QProgressBar;

class TSplashIlerlemeSayfasi final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashIlerlemeSayfasi(QWidget* parent = nullptr);

    QLabel* DurumMetni = nullptr;
    QProgressBar* Ilerleme = nullptr;
};
