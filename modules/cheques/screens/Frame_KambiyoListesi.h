#pragma once
// The cheque and note lists: the documents of one kind filtered by state boxes, due and entry
// dates, account and currency, by due date, with a tab that sums them per month of due date and
// state. A row opens the document's movement history. One screen class per document kind.
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QList>
#include <QPair>
#include <array>

class QCheckBox;
class QComboBox;
class QTabWidget;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}
namespace KambiyoListesi {
struct TListeSuzgeci;
}

class TKambiyoListeEkrani : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TKambiyoListeEkrani(int KambiyoTuru, QWidget* Parent = nullptr);

    // Reads the list and its monthly summary; false when a date range is reversed (told once) or
    // there is no database.
    bool Hazirla();
    // The movement history of the focused document.
    void Detaylar();
    // The stored files of the focused document.
    void DosyaListesi();
    // Clears "Tümü" and every state box.
    void IsaretleriKaldir();
    // Received cheques: the focused cheque's state rebuilt from its latest movement, the list read
    // again; false (told) without a focused cheque.
    bool DurumunuGuncelle();
    // The filters as the screen holds them.
    KambiyoListesi::TListeSuzgeci Suzgec() const;
    // What the print gives its report: the ranges, the account, the boxes and the title.
    QList<QPair<QString, Variant>> RaporDegiskenleri() const;
    // The ids of the selected rows, in view order.
    QList<int> SeciliBelgeler() const;
    // Issued lists: the selected papers on their form, printed or previewed; false when none is
    // selected (nothing is printed).
    bool SecilileriYazdir(bool Onizle);

    int KambiyoTuru() const { return fKambiyoTuru; }

    TFrameKontrol* FrameKontrol1 = nullptr;
    MurvaExpress::TvxDateEdit *aVade1, *aVade2, *aTarih1, *aTarih2;
    KodGirisi::TvxKodEdit* aCariKodu;
    TcxLabel* aUnvan;
    QCheckBox *aDovizCinsiTumu, *aDTumu;
    QList<QCheckBox*> DurumKutulari; // in the order of the list engine's boxes
    QComboBox *aDovizCinsi, *aOrjinalDoviz;
    QTabWidget* Sekmeler;
    TcxGridTableView *grListe, *grAylikOzetListe;
    TcxGridColumn *grSN, *grID, *grBelgeNo, *grVadesi, *grSonDurum, *grCari, *grBanka, *grSube, *grOdeyecek,
        *grDovizCinsi, *grDovizTutar, *grTutar, *grNotlar, *grKesideci, *grAlindigiTarih, *grSonIslemTarihi,
        *grCiroCari, *grBankaHesabi, *grKasaHesabi, *grKesideYeri, *grCiroEden, *grHesapNo, *grOrjinalBelge,
        *grEntegre;
    std::array<TcxGridColumn*, 4> grOzelKod{};

private:
    // The special-code columns' captions from the settings.
    void OzelKodBasliklari();
    void ListeyiHazirla(const KambiyoListesi::TListeSuzgeci& S);
    void AylikOzetiHazirla(const KambiyoListesi::TListeSuzgeci& S);

    int fKambiyoTuru;
};

class TAlinanCek_Liste : public TKambiyoListeEkrani {
    Q_OBJECT
public:
    explicit TAlinanCek_Liste(QWidget* Parent = nullptr) : TKambiyoListeEkrani(0, Parent) {}
};
class TVerilenCek_Liste : public TKambiyoListeEkrani {
    Q_OBJECT
public:
    explicit TVerilenCek_Liste(QWidget* Parent = nullptr) : TKambiyoListeEkrani(1, Parent) {}
};
class TAlinanSenet_Liste : public TKambiyoListeEkrani {
    Q_OBJECT
public:
    explicit TAlinanSenet_Liste(QWidget* Parent = nullptr) : TKambiyoListeEkrani(2, Parent) {}
};
class TVerilenSenet_Liste : public TKambiyoListeEkrani {
    Q_OBJECT
public:
    explicit TVerilenSenet_Liste(QWidget* Parent = nullptr) : TKambiyoListeEkrani(3, Parent) {}
};

// Registers the four lists under their class names.
void KambiyoListeEkranlariniKaydet();
