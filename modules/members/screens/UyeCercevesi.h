#pragma once
// What the members' work-area screens share on the framework's filtered frame: the open database,
// the cell forms of dates and amounts, and the member field that looks a member up by identity
// number and opens the member picker for what it does not find.
#include "modules/members/AidatBelgeleri.h"
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreliCerceve.h"
#include "ui/framework/MurvaFrames.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class TcxComboBox;
namespace MurvaExpress {
class TvxDateEdit;
}

namespace fb {
class Database;
}

namespace UyeEkranlari {

// The open firm-year database (none before a firm-year is open).
fb::Database* Veritabani();
inline const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");
// The same format in a column declaration.
constexpr const char* kParaBicimi = ",0.00;-,0.00";

// A member's identity-number field with its picker button and the member's name beside it.
class TUyeAlani : public QWidget {
    Q_OBJECT
public:
    explicit TUyeAlani(QWidget* Parent, bool IptaldeBosalt = false);
    QLineEdit* aTcKimlik() const { return fTc; }
    QLabel* aAdiSoyadi() const { return fAd; }
    // The member the field last read (empty after a look-up that found nothing).
    const AidatBelgeleri::TUyeBilgisi& Uye() const { return fUye; }
    void TcYaz(const QString& Tc); // sets the text and looks it up
    // Leaving the field: the member by identity number, the picker when it is not found.
    void Denetle();
    void PickerAc();
    std::function<void()> OnUyeDegisti;

private:
    void Goster();
    QLineEdit* fTc;
    QLabel* fAd;
    bool fIptaldeBosalt;
    AidatBelgeleri::TUyeBilgisi fUye;
    QString fOnceki;
};

// The members' work-area screens stand on the framework's filtered frame.
using TUyeCercevesi = MurvaExpress::TFiltreliCerceve;

// An empty date as Null in a grid cell, a zero amount as an empty one.
Variant GunHucresi(TDateTime t);
Variant ParaHucresi(Currency c);

// A read-only grid of a tab beside the screen's own, with a footer: its columns declared, each named
// Ad + its field.
TcxGridTableView* EkGrid(QWidget* Sahip, const QString& Ad,
                         std::span<const MurvaExpress::TListeSutunu> Sutunlar);

// A period list over two dates: the list's periods, the dates following the one chosen; a change of
// the firm-year puts the list back on the year worked and moves the dates into the new year.
void DonemAraligiBagla(TUyeCercevesi& Cerceve, TcxComboBox* Donem, MurvaExpress::TvxDateEdit* Baslangic,
                       MurvaExpress::TvxDateEdit* Bitis);
// Before a list: a period list with none chosen lists every record ("Tüm Hareketler").
void DonemSecilmediyseTumu(TcxComboBox* Donem, MurvaExpress::TvxDateEdit* Baslangic,
                           MurvaExpress::TvxDateEdit* Bitis);

// The named fields of the members' record dialogs: a date, a line of at most Uzunluk characters,
// a note that Tab leaves.
MurvaExpress::TvxDateEdit* TarihAlani(QWidget* Sahip, const char* Ad);
QLineEdit* MetinAlani(QWidget* Sahip, const char* Ad, int Uzunluk);
QPlainTextEdit* NotAlani(QWidget* Sahip, const char* Ad);
// A note field for a band row (the row names it).
QWidget* NotAlaniOlustur(QWidget* Sahip);

// A record dialog's lines declared as band rows: the rows of the group kDiyalogFormu are lines of
// Form, the dialog's own form (the editors of the rows that name the dialog's members handed to them).
inline constexpr const char16_t* kDiyalogFormu = u"FORM";
template <class T>
MurvaExpress::TFiltreBandi FormuKur(T& Diyalog, QFormLayout* Form,
                                    std::span<const MurvaExpress::TFiltreSatiri<T>> Satirlar) {
    MurvaExpress::TFiltreBandi b(&Diyalog, Form);
    b.GrupFormu(QString::fromUtf16(kDiyalogFormu), Form);
    b.Kur(Satirlar, &Diyalog);
    return b;
}

// "Lütfen "Alan" bölümünü doldurunuz."
void EksikBilgi(const QString& Alan);

// The save told and the dialog accepted.
void KaydiBitirildi(QDialog& Diyalog);
// A record dialog's save: a missing field is named (and Eksikte told it) and nothing is saved;
// else the record is saved, its new ID kept in ID, the save told and the dialog accepted.
template <class K, class S>
bool KaydiBitir(QDialog& Diyalog, int& ID, K& Kayit, QString (*Eksik)(const K&), S Kaydet,
                const std::function<void(const QString&)>& Eksikte = {}) {
    const QString eksik = Eksik(Kayit);
    if (!eksik.isEmpty()) {
        EksikBilgi(eksik);
        if (Eksikte) Eksikte(eksik);
        return false;
    }
    Kaydet(*Veritabani(), Kayit);
    ID = Kayit.ID;
    KaydiBitirildi(Diyalog);
    return true;
}
// The commands of a list whose records a dialog enters: adding, editing the focused record (a
// double click too) and deleting it after asking; each done, the list is prepared again.
struct TKayitKomutlari {
    std::function<bool(int ID)> Ac;  // the dialog on the record (-1: a new one); true: saved
    TcxGridColumn* Acilan = nullptr; // the column of the ID the dialog opens
    std::function<QString()> Soru;   // the question before the focused record is deleted
    std::function<void(fb::Database&, int ID)> Sil;
    TcxGridColumn* Silinen = nullptr; // the column of the ID deleted; none: Acilan
    std::function<void()> Hazirla;
};
void KayitKomutlariniBagla(TUyeCercevesi& Cerceve, const TKayitKomutlari& Komutlar);

// The columns of an account movement that the movements list and the member register's page both
// show, and the movement's cells written into them (its dates as days, zero amounts empty).
struct THareketSutunlari {
    TcxGridColumn *IslemID, *IslemKodu, *Tarih, *Tur, *Vade, *Belge, *Aciklama, *Borc, *Alacak;
};
template <class H> void HareketYaz(TUyeCercevesi& Cerceve, int r, const THareketSutunlari& S, const H& h) {
    Cerceve.Yaz(r, S.IslemID, h.IslemID);
    Cerceve.Yaz(r, S.IslemKodu, h.IslemKodu);
    Cerceve.Yaz(r, S.Tarih, GunHucresi(h.Tarih));
    Cerceve.Yaz(r, S.Tur, h.IslemTurAdi);
    Cerceve.Yaz(r, S.Vade, GunHucresi(h.Vade));
    Cerceve.Yaz(r, S.Belge, h.BelgeNo);
    Cerceve.Yaz(r, S.Aciklama, h.Aciklama);
    Cerceve.Yaz(r, S.Borc, ParaHucresi(h.Borc));
    Cerceve.Yaz(r, S.Alacak, ParaHucresi(h.Alacak));
}

// Lists the records anew, each row written by Yaz, the focus kept on the record of the same ID
// (the column IDs).
template <class K>
void KayitlariListele(TUyeCercevesi& Cerceve, TcxGridColumn* IDs, const std::vector<K>& Kayitlar,
                      const std::function<void(int Satir, const K&)>& Yaz) {
    TcxGridTableView* g = Cerceve.Grid();
    const int odak = g->FocusedRecordIndex() >= 0 ? Cerceve.Odaktaki(IDs).toInt() : -1;
    g->BeginUpdate();
    Cerceve.Temizle();
    int odakSatiri = -1;
    for (const K& k : Kayitlar) {
        const int r = Cerceve.SatirEkle();
        if (k.ID == odak) odakSatiri = r;
        Cerceve.Yaz(r, IDs, k.ID);
        Yaz(r, k);
    }
    g->EndUpdate();
    if (odakSatiri >= 0) g->SetFocusedRecordIndex(odakSatiri);
}

} // namespace UyeEkranlari
