#pragma once
// "AJANDA": the firm-year's calendar over AJANDA in the scheduler — the users' own appointments and
// the entries that documents, cheques and law-file events write when they are saved. The screen
// raises the due reminders on a timer while it exists, each once per run and moment.
#include "modules/service/AjandaKayitlari.h"
#include "ui/framework/MurvaFrames.h"

#include <QSet>
#include <vector>

class QComboBox;
class QListWidget;
class QTimer;
class TAjandaOlay_Sanal;
class TcxScheduler;

class TAjanda : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TAjanda(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxScheduler* cxAjanda = nullptr;
    QComboBox* aGorunum = nullptr;

    // Reads the entries again (the screen's prepare command and every change).
    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();
    // The view of the "Görünüm" box: 0 day, 1 week, 2 month (each moved to today), 3 year,
    // 4 time grid (today's present hour selected), 5 list.
    void GorunumDegisti();
    // Raises the reminders due at Simdi that were not raised yet; the count raised.
    int HatirlatmalariDenetle(TDateTime Simdi);

    TAjandaOlay_Sanal* OlayDiyalogu();
    QListWidget* HatirlatmaListesi() const { return fHatirlatmalar; }
    const std::vector<AjandaKayitlari::TAjandaKaydi>& Kayitlar() const { return fKayitlar; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool Duzenle(AjandaKayitlari::TAjandaKaydi Kayit);
    std::vector<AjandaKayitlari::TAjandaKaydi> fKayitlar;
    QSet<QString> fGosterilenler;
    QTimer* fZamanlayici = nullptr;
    TAjandaOlay_Sanal* fOlay = nullptr;
    QWidget* fHatirlatmaPenceresi = nullptr;
    QListWidget* fHatirlatmalar = nullptr;
};

// The one agenda screen of the run, made (hidden) on first use.
TAjanda* AjandaOrnegi();

// Reads the agenda again, making it hidden on the first change: the main window's database alerter
// reports every change of the agenda's table (its signal AjandaDegisti(), here or on another
// workstation).
class TAjandaYenileyici : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Connects the window's signal, when it has one; false when it has none.
    static bool Bagla(QObject* AnaPencere);
public slots:
    void Yenile();
};
