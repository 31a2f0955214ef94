#pragma once
// The serial dialogs of cheques and notes: a run of documents with running numbers and due dates
// one month, a number of days or one year apart, made into a table that may be edited before
// "&Kaydet" hands its rows to the slip. One dialog per document kind, each kept once; nothing is
// written by them.
#include "modules/cheques/screens/KambiyoGirisFormu.h"

#include <vector>

class QSpinBox;
class TcxGridColumn;
class TcxGridTableView;

class TKambiyoSeriFormu : public TKambiyoGirisFormu {
    Q_OBJECT
public:
    TKambiyoSeriFormu(int KambiyoTuru, QWidget* Parent = nullptr);

    // Prepares the dialog (a new series starts with every editor empty, no period chosen) and,
    // with FormuGoster, shows it; true when "&Kaydet" closed it. The table keeps its rows until it
    // is filled or emptied again.
    bool Hazirla(bool yeni, TDateTime BelgeTarihi, const QString& CariHesapKodu, int BelgeParaBirimi,
                 int DovizCinsi, Currency DovizKuru, bool FormuGoster);
    // The lines of the table with the fields common to the series.
    std::vector<KambiyoBordrosu::TBordroSatiri> Satirlar() const;

    QComboBox* aPeriyod;
    QSpinBox *aGunPeryodu, *aSayi;
    QLabel* aToplam;
    TcxGridTableView* grListe;
    TcxGridColumn *grListeNo, *grListeCekNo, *grListeVade, *grListeTutar, *grListeDovizTutar;

public slots:
    void Olustur();
    void TabloyuBosalt();
    void Kaydet();

private:
    void Temizle();
    void TutarlariAc();
    void SatirDegisti(TcxGridColumn* Sutun);
    void ToplamlariGoster();
};

class TAlinanCek_SeriCekEkle : public TKambiyoSeriFormu {
    Q_OBJECT
public:
    explicit TAlinanCek_SeriCekEkle(QWidget* Parent = nullptr) : TKambiyoSeriFormu(0, Parent) {}
    bool Execute(bool yeni, const QString& CariHesapKodu, int BelgeParaBirimi, int DovizCinsi,
                 Currency DovizKuru, bool /*Acilis*/, bool FormuGoster, TDateTime BelgeTarihi) {
        return Hazirla(yeni, BelgeTarihi, CariHesapKodu, BelgeParaBirimi, DovizCinsi, DovizKuru, FormuGoster);
    }
};
class TAlinanSenetSeriEkle : public TKambiyoSeriFormu {
    Q_OBJECT
public:
    explicit TAlinanSenetSeriEkle(QWidget* Parent = nullptr) : TKambiyoSeriFormu(2, Parent) {}
    bool Execute(bool yeni, TDateTime BelgeTarihi, const QString& CariHesapKodu, int BelgeParaBirimi,
                 int DovizCinsi, Currency DovizKuru, bool /*Acilis*/, bool FormuGoster) {
        return Hazirla(yeni, BelgeTarihi, CariHesapKodu, BelgeParaBirimi, DovizCinsi, DovizKuru, FormuGoster);
    }
};
class TVerilenCek_SeriEkle : public TKambiyoSeriFormu {
    Q_OBJECT
public:
    explicit TVerilenCek_SeriEkle(QWidget* Parent = nullptr) : TKambiyoSeriFormu(1, Parent) {}
    bool Execute(bool yeni, TDateTime BelgeTarihi, const QString& CariHesapKodu, int BelgeParaBirimi,
                 int DovizCinsi, Currency DovizKuru, bool /*Acilis*/, bool FormuGoster) {
        return Hazirla(yeni, BelgeTarihi, CariHesapKodu, BelgeParaBirimi, DovizCinsi, DovizKuru, FormuGoster);
    }
};
class TVerilenSenet_SeriEkle : public TKambiyoSeriFormu {
    Q_OBJECT
public:
    explicit TVerilenSenet_SeriEkle(QWidget* Parent = nullptr) : TKambiyoSeriFormu(3, Parent) {}
    bool Execute(bool yeni, TDateTime BelgeTarihi, const QString& CariHesapKodu, int BelgeParaBirimi,
                 int DovizCinsi, Currency DovizKuru, bool /*Acilis*/, bool FormuGoster) {
        return Hazirla(yeni, BelgeTarihi, CariHesapKodu, BelgeParaBirimi, DovizCinsi, DovizKuru, FormuGoster);
    }
};

TAlinanCek_SeriCekEkle* AlinanCek_SeriCekEkleOrnegi();
TVerilenCek_SeriEkle* VerilenCek_SeriEkleOrnegi();
TAlinanSenetSeriEkle* AlinanSenetSeriEkleOrnegi();
TVerilenSenet_SeriEkle* VerilenSenet_SeriEkleOrnegi();
// The serial dialog of a document kind.
TKambiyoSeriFormu* KambiyoSeriFormu(int KambiyoTuru);
