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
#include <optional>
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

// A delete that the row's use can refuse: before asking, Kullanimda tells whether the row is in
// use; then KullanimMetni is shown under "KAYIT SİLİNEMEZ !" and nothing is deleted.
struct TSilmeOnayi {
    QString Soru;
    QString Baslik = QStringLiteral("SİLME ONAYI");
    Kitaplik::TMesajResmi Resim = Kitaplik::mrSoru;
    QString KullanimMetni = {};
    std::function<bool()> Kullanimda = {};
};

// What names and sizes a list: its screen name and caption, its table and view, its first size.
struct TListeTanimi {
    constexpr TListeTanimi(const char* Ad_, const char16_t* Baslik_, const char* Tablo_, const char* GridAdi_,
                           int Genislik_, int Yukseklik_, bool Secim_ = false)
        : Ad(Ad_), Baslik(Baslik_), Tablo(Tablo_), GridAdi(GridAdi_), Genislik(Genislik_),
          Yukseklik(Yukseklik_), Secim(Secim_) {}
    const char* Ad;
    const char16_t* Baslik;
    const char* Tablo;
    const char* GridAdi;
    int Genislik, Yukseklik;
    bool Secim; // a picker (SecimListesi)
};

class TBazListeFormu : public QDialog {
    Q_OBJECT
public:
    TBazListeFormu(const TListeTanimi& Tanim, QWidget* parent = nullptr);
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
    // Equality criteria on fields, each through the parameter of the field's name and in force
    // while that parameter's flag (name + "_ONAY") is true.
    void OnayliKriterler(std::initializer_list<const char*> Alanlar);
    // A parameter's value and its flag (name + "_ONAY") at once.
    void KriterDegeri(const QString& Parametre, const Variant& Deger, bool Onay);
    void TarihAraligiAyarla(TDateTime Baslangic, TDateTime Bitis);
    // The search over fields, in order: the first joins the criteria before it with AND, the
    // others join with OR.
    void AramaAlanlari(std::initializer_list<TAramaAlani> Alanlar);
    // The text searched for, trimmed and in capitals (empty: every row); the list is not read again.
    void AramaAyarla(const QString& Metin);
    void SiralamaEkle(const QString& Alan, TvxVeriBaglantisiSiralamaYonu Yon = vsyAZ);
    // The card that edits a row (not owned).
    void KartAyarla(TBazKartFormu* Kart);
    // Enter and a double click choose the row (a picker) instead of opening it in the card.
    bool SecimListesi = false;
    // Choosing needs a focused row: without one the list closes as cancelled.
    bool SatirsizSecimIptal = false;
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
    // The link on a statement of the engine's own (its parameters set after), closed first.
    void SerbestSorgu(const QStringList& SQL);
    // When a search for Aranan found nothing, asks whether to make a new record: Ekle, then the
    // list read again. False when the user did not want one.
    bool BulunamazsaEkle(const QString& Aranan, const std::function<bool()>& Ekle);
    // Fills again with the hourglass, keeping the focused row where it still shows.
    bool Yenile();
    // Shows the list modally, the last choice cleared first; true when a row was chosen (Sec).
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
    bool KartlaAc(bool Yeni, TBazKartFormu& Kart) { return Yeni ? KartlaEkle(Kart) : KartlaDuzelt(Kart); }
    // Deletes the selected rows through the link (a list with rules of its own overrides it).
    virtual bool Sil();
    // Deletes the focused row once the user confirms Soru: Isi deletes the row of that key in the
    // engine, then the row leaves the grid.
    bool OnayliSil(const QString& Soru, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                   const std::function<void(int)>& Isi);
    // The same, refused while the row is in use; Isi returns false when the row came into use
    // meanwhile (then the user is told so and the row stays).
    bool OnayliSil(const TSilmeOnayi& Onay, const std::function<bool(int)>& Isi);
    // Without the access right says so (false); with it hides the commands the user has no right to.
    bool ErisimDenetle(Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1);
    // The grid as shown, printed to a report (the caller shows or prints it) and exported.
    void Yazdir();
    std::unique_ptr<GridYazdir::TcxGridFrPrinter> YaziciHazirla();
    // A prepared print in the preview, modally, under the list's title.
    void OnizlemeGoster(GridYazdir::TcxGridFrPrinter& Yazici);
    bool DisaAktar(const QString& Dosya, QString* Hata = nullptr);

    TvxVeriBaglantisi* Baglanti() const { return fBaglanti; }
    TcxGridTableView* Grid() const { return fGrid; }
    TBazKartFormu* Kart() const { return fKart; }
    // Focuses the row whose key is Anahtar (nothing when none shows it; a row without a key never).
    void KaydaGit(int Anahtar);
    // The value of the focused row in the field's column; Null when none is focused.
    Variant OdakDegeri(const QString& Alan) const;
    // The key of the focused row; none when no row is focused or its key is empty (such a row is
    // neither opened, sought again nor deleted).
    std::optional<int> OdakAnahtari() const;
    int OdakKaydi() const { return fGrid->FocusedRecordIndex(); }
    // Mesaj under Baslik, with a warning sign and one button.
    void Uyar(const QString& Mesaj, const QString& Baslik) const;
    // Whether a row is focused; without one tells Mesaj under Baslik.
    bool SatirSecili(const QString& Mesaj, const QString& Baslik) const;
    // The column of the field (none: nullptr).
    TcxGridColumn* SutunBul(const QString& Alan) const;
    QPushButton* DugmeBul(const QString& Ad) const;
    QHBoxLayout* UstBolum() const { return fUst; }

protected:
    // The chosen row's values into the list's result fields.
    virtual void Secildi(int /*Kayit*/) {}
    // After every fill and after a row left the grid (lookups that follow the rows, counts …).
    virtual void Dolduruldu() {}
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

// The one instance of a list, made on first use and kept for the run.
template <class T> T* ListeOrnegi() {
    static T* liste = new T;
    return liste;
}

} // namespace MurvaExpress
