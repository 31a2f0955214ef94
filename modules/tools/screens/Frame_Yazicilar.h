#pragma once
// "YAZICILAR": the printers of this computer in the four views of a file list, and the desktop's
// printer set-up to add one.
#include "ui/framework/MurvaFrames.h"

#include <QStringList>
#include <functional>

class QAction;
class QComboBox;
class QStandardItemModel;
class TKabukListesi;

class TYazicilar : public TOlcekliFrame {
    Q_OBJECT
public:
    TYazicilar();

    TFrameKontrol* FrameKontrol1;
    // Starts a program (the tests replace it).
    std::function<void(const QString& Program, const QStringList& Parametreler)> ProgramBaslat;
    // Reads the printers again (the list is read when the screen is made and shown).
    void Yenile();

    QComboBox* cbGorunum() const { return fGorunumSecici; }
    TKabukListesi* ShellListView1() const { return fListe; }
    QStandardItemModel* Yazicilar() const { return fModel; }
    QAction* actYaziciEkle() const { return fEkle; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QComboBox* fGorunumSecici;
    TKabukListesi* fListe;
    QStandardItemModel* fModel;
    QAction* fEkle;
};
