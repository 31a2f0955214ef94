#pragma once
// The base of the list screens: a query link with its criteria and date range fills the kit's
// grid (filter row, footer sums, the user's stored layout); Enter or a double click on a row
// opens it in the card (or, for a picker, chooses it), and the list prints and exports what it
// shows. A list declares its columns and criteria; the base does the rest.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/DateTime.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VeriBaglantisi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
namespace GridYazdir {
class TcxGridFrPrinter;
}

namespace MurvaExpress {

class TBazKartFormu;

// The standard commands of a list, each a button in the row at the bottom. Add and edit need the
// save right, delete the delete right, print and export the print right.
enum TListeKomutu { lkTamam, lkEkle, lkDuzelt, lkSil, lkBul, lkYazdir, lkDisaAktar, lkIptal, lkKapat };

struct TListeDugmesi {
    TListeKomutu Komut;
    std::function<void()> Isi = {}; // none: the base's own (Sec, Ekle, Duzelt, Sil …)
    QString Ad = {};                // none: the usual name (btnEkle …)
};

// A field the list's search text is looked for in (CONTAINING), through its parameter and flag.
// Uzunluk > 0: the criterion is off while the text is longer than the field (the design's size,
// else Uzunluk), as such a text can be inside no value of it, nor fit its parameter.
struct TAramaAlani {
    const char* Alan;
    const char* Parametre;
    const char* Onay;
    int Uzunluk = 0;
};

class TBazListeFormu : public QDialog {
    Q_OBJECT
public:
    // Tablo: the list's table; GridAdi: its view's name (columns are named after it).
    TBazListeFormu(const QString& Tablo, const QString& GridAdi, QWidget* parent = nullptr);
    ~TBazListeFormu() override;

    // ---- what a list declares
    // The columns in order; the link selects the fields of those named after a column.
    void SutunlariKur(std::span<const TListeSutunu> Sutunlar);
    // A column that shows the row's place on the screen ("1.", "2." …).
    void SiraNoSutunu(const QString& SutunAdi);
    // A footer sum (or count) under the column of the field (or of that column name).
    void AltToplam(const QString& Alan, TcxSummaryKind Tur, const QString& Bicim);
    // A criterion on a field, in force while the flag parameter is true (none: always).
    void KriterEkle(const QString& Alan, TKriterKosulu Kosul, const QString& Parametre,
                    const QString& OnayParametresi = {}, TvxVeriBaglantisiOperator Baglac = vboVE);
    // The date range criterion on a field: TARIH1 ≤ field ≤ TARIH2, each side off while empty.
    void TarihAraligiEkle(const QString& Alan);
    void TarihAraligiAyarla(TDateTime Baslangic, TDateTime Bitis);
    // The search over fields, in order: the first joins the criteria before it with AND, the
    // others join with OR.
    void AramaAlanlari(std::initializer_list<TAramaAlani> Alanlar);
    // The text searched for (empty: every row); the list is not read again.
    void AramaAyarla(const QString& Metin);
    void SiralamaEkle(const QString& Alan, TvxVeriBaglantisiSiralamaYonu Yon = vsyAZ);
    // The card that edits a row (not owned).
    void KartAyarla(TBazKartFormu* Kart);
    // Enter and a double click choose the row (a picker) instead of opening it in the card.
    bool SecimListesi = false;
    // A button in the row at the bottom (right of the ones before).
    QPushButton* Dugme(const QString& Ad, const QString& Baslik, std::function<void()> Isi);
    // The standard commands' buttons in that order.
    void KomutlariKur(std::initializer_list<TListeDugmesi> Dugmeler);
    // A command of the grid's context menu.
    void SagTikKomutu(const QString& Ad, const QString& Baslik, std::function<void()> Isi);
    // The screen whose rights the commands follow (none: every command is allowed).
    void YetkiEkraniAyarla(const QString& Ekran) { fYetkiEkrani = Ekran; }
    // The user's right on the list; every right while no user logged in.
    bool YetkiVar(YetkiKontrol::TYetkiTuru Tur) const;

    // ---- using the list
    // Fills the grid from the link; false when the query did not run.
    bool Hazirla();
    // Shows the list modally; true when a row was chosen (Sec).
    bool Goster();
    // The focused row chosen: Secildi, result 1, closed.
    void Sec();
    // The card on a new record / on the focused one; true when it saved.
    bool Ekle();
    bool Duzelt();
    // The same with a card of the list's own that stores the row itself: after a save the list is
    // read again (with a new row focused on it).
    bool KartlaEkle(TBazKartFormu& Kart);
    bool KartlaDuzelt(TBazKartFormu& Kart);
    // Deletes the selected rows through the link (a list with rules of its own overrides it).
    virtual bool Sil();
    // Deletes the focused row once the user confirms Soru: Isi deletes the row of that key in the
    // engine, then the row leaves the grid.
    bool OnayliSil(const QString& Soru, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                   const std::function<void(int)>& Isi);
    // Without the access right says so (false); with it hides the commands the user has no right to.
    bool ErisimDenetle(Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1);
    // The grid as shown, printed to a report (the caller shows or prints it) and exported.
    void Yazdir();
    std::unique_ptr<GridYazdir::TcxGridFrPrinter> YaziciHazirla();
    bool DisaAktar(const QString& Dosya, QString* Hata = nullptr);

    TvxVeriBaglantisi* Baglanti() const { return fBaglanti; }
    TcxGridTableView* Grid() const { return fGrid; }
    TBazKartFormu* Kart() const { return fKart; }
    // Focuses the row whose key is Anahtar (nothing when none shows it).
    void KaydaGit(int Anahtar);
    // The value of the focused row in the field's column; Null when none is focused.
    Variant OdakDegeri(const QString& Alan) const;
    int OdakKaydi() const { return fGrid->FocusedRecordIndex(); }
    QPushButton* DugmeBul(const QString& Ad) const;
    QHBoxLayout* UstBolum() const { return fUst; }

protected:
    // The chosen row's values into the list's result fields.
    virtual void Secildi(int /*Kayit*/) {}
    // Enter or a double click on a row.
    virtual void SatirAcildi();
    void showEvent(QShowEvent* e) override;

private:
    TvxVeriBaglantisi* fBaglanti;
    TcxGridTableView* fGrid;
    QPointer<TBazKartFormu> fKart;
    QVBoxLayout* fAna;
    QHBoxLayout* fUst;
    QHBoxLayout* fDugmeler;
    QList<QPushButton*> fDugmeListesi;
    QList<std::pair<TListeKomutu, QPushButton*>> fKomutDugmeleri;
    QString fYetkiEkrani;
    QList<TAramaAlani> fAramaAlanlari;
    bool fTasarimYuklendi = false;
};

} // namespace MurvaExpress
