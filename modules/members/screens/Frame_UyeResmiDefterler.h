#pragma once
// The association's decision book and the register of its receipt books, each a list with the
// dialog that enters one record.
#include "modules/members/KararDefteri.h"
#include "modules/members/UyeKayitDefteri.h"
#include "modules/members/screens/UyeCercevesi.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxLabel;
namespace MurvaExpress {
class TvxCurrencyEdit;
class TvxDateEdit;
} // namespace MurvaExpress
namespace KodGirisi {
class TvxKodEdit;
}
namespace FrxCxReport {
class TfrxcxReport;
}
namespace UyeBaskilari {
class TBaskiTablosu;
}

// "KARAR DETAYLARI": one decision, its text typed or taken from a ready-made one.
class TUye_Defter_Karar_Giris_Sanal : public QDialog {
    Q_OBJECT
public:
    TUye_Defter_Karar_Giris_Sanal();
    // The decision of that id, or an empty one dated today; true when it was saved.
    bool Ac(int Kayit_ID);
    // Puts the chosen ready-made text in place (only while the decision text is empty).
    void SablonSecildi();
    bool Kaydet();
    // "&Yazdır": the decision as the dialog shows it, on the design "Üye Karar Defteri".
    void Yazdir();
    // The design (when the report has none), the firm's data and the "Karar" record of the fields.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    // The decision as the fields show it.
    KararDefteri::TKararKaydi Kayit() const;

    MurvaExpress::TvxDateEdit *aKararTarihi, *aIlgiTarih;
    QLineEdit *aKararNo, *aIlgiNo, *aIlgiYer, *aBaskan, *aOzelKod1, *aOzelKod2;
    QPlainTextEdit *aKonu, *aKatilanlar, *aMetin;
    QComboBox* aSablon;

private:
    int fID = -1;
    UyeBaskilari::TBaskiTablosu* fBaski = nullptr;
};
TUye_Defter_Karar_Giris_Sanal* TUye_Defter_Karar_Giris_SanalOrnegi();

// "KARAR DEFTERİ": the decisions of a period, latest first.
class TUye_Defter_Karar : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Defter_Karar(QWidget* Parent = nullptr);
    void Hazirla();
    TcxComboBox* aTarih;
    MurvaExpress::TvxDateEdit *aTarih1, *aTarih2;

private:
    TcxGridColumn *fID, *fTarih, *fNo, *fKonu, *fBaskan, *fKatilanlar, *fMetin, *fOzelKod1, *fOzelKod2;
};

// "ALINDI BELGESİ KAYIT": one receipt book.
class TUye_Defter_AlindiGiris_Sanal : public QDialog {
    Q_OBJECT
public:
    TUye_Defter_AlindiGiris_Sanal();
    bool Ac(int Kayit_ID);
    bool Tamam();

    QSpinBox* aMakbuzNo;
    QLineEdit *aBaslamaNo, *aBitisNo, *aSerisi, *aBosAdi, *aKulAdi;
    KodGirisi::TvxKodEdit* aDurum;
    TcxLabel* aDurumAdi;
    MurvaExpress::TvxDateEdit *aBosTarih, *aKulTarih, *aIlkTarih, *aSonTarih;
    QPlainTextEdit* aAciklamalar;
    MurvaExpress::TvxCurrencyEdit* aToplam;

private:
    int fID = -1;
};
TUye_Defter_AlindiGiris_Sanal* TUye_Defter_AlindiGiris_SanalOrnegi();

// "ALINDI BELGESİ KAYIT DEFTERİ": the books of a range of book numbers.
class TUye_Defter_AlindiKayit : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Defter_AlindiKayit(QWidget* Parent = nullptr);
    void Hazirla();
    QSpinBox *aIlkMakbuz, *aSonMakbuz;

private:
    TcxGridColumn *fID, *fMakbuz, *fBaslama, *fBitis, *fSeri, *fBosAdi, *fBosTarih, *fKulAdi, *fKulTarih,
        *fAciklamalar, *fIlk, *fSon, *fDurum, *fToplam;
};

// "ÜYE KAYIT DEFTERİ": one page per member number, the member's data above the account lines.
class TUye_Defter_UyeKayit : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Defter_UyeKayit(QWidget* Parent = nullptr);
    // Shows page n; n of 0 or less only warns and keeps the page shown.
    void SayfaGoster(int n);
    // The whole page shown (heading, fields, photo and lines) on the design "Üye Kayıt Defteri".
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    QSpinBox* aUyeNo;
    QLabel* aBaslik;
    QLabel* aResim;
    QMap<QString, QLabel*> Alanlar; // by caption

private:
    QFormLayout* fSayfa;
    UyeKayitDefteri::TSayfa fGosterilen;
    UyeBaskilari::TBaskiTablosu* fBaski = nullptr;
    TcxGridColumn *fSira, *fIslemID, *fIslemKodu, *fTarih, *fTur, *fVade, *fBelge, *fAciklama, *fBorc,
        *fAlacak, *fBorcBakiye, *fAlacakBakiye;
};

// A book the association keeps on paper, whose table the firm-year holds: its screen shows the
// title only, with no field and no command.
class TUyeBaslikDefteri : public TOlcekliFrame {
    Q_OBJECT
public:
    TUyeBaslikDefteri(const QString& Baslik, const QString& RaporAdi, QWidget* Parent);
    TFrameKontrol* FrameKontrol1 = nullptr;
};

// "EVRAK KAYIT DEFTERİ" (table UYEEVRAK).
class TUye_Defter_EvrakKayit : public TUyeBaslikDefteri {
    Q_OBJECT
public:
    explicit TUye_Defter_EvrakKayit(QWidget* Parent = nullptr);
};

// "DEMİRBAŞ DEFTERİ" (table UYEDEMIRBAS).
class TUye_Defter_Demirbas : public TUyeBaslikDefteri {
    Q_OBJECT
public:
    explicit TUye_Defter_Demirbas(QWidget* Parent = nullptr);
};
