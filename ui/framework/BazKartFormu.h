#pragma once
// The base of the record cards: one row of one table, opened by its key (or new), shown in the
// editors its field declarations make, and saved, copied, deleted, printed and stepped through by
// the form's commands. Every route to a command (its button, its key, the card's menu) runs it
// through the form command component, which checks the user's rights first. The change watch
// follows the editors' own change signals against the values the link loaded or saved last.
//
// A save runs one way for every card: the editors post what is being typed, the required fields
// (declared, or required by the design) are checked, then the card's own check, then the card's
// write (the link's by default, else the wing's engine), which gives the id or a refusal with its
// reason; then the history row and the card's epilogue. A delete likewise: the card's in-use check,
// the confirmation, the card's delete (the link's by default), the history row.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "ui/framework/AlanTanimlari.h"
#include "ui/framework/MurvaForm.h"
#include "ui/framework/VeriBaglantisi.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <span>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace MurvaExpress {

// What a card's write gives back: the id the record is stored under, or a refusal. A refusal with
// a reason shows it under its caption and puts the focus on the field named (or the control); one
// without a reason has been told already (or the user stepped back).
struct TKayitSonucu {
    int ID = 0;
    QString Neden;
    QString Baslik = QStringLiteral("KAYIT YAPILAMADI !");
    QString Alan;
    QWidget* Odak = nullptr;
    Kitaplik::TMesajResmi Resim = Kitaplik::mrProblem;
    bool Basarili() const { return ID > 0; }

    static TKayitSonucu Kaydedildi(int ID) {
        TKayitSonucu s;
        s.ID = ID;
        return s;
    }
    static TKayitSonucu Reddet(const QString& Neden, const QString& Alan = {},
                               const QString& Baslik = QStringLiteral("KAYIT YAPILAMADI !")) {
        TKayitSonucu s;
        s.Neden = Neden;
        s.Baslik = Baslik;
        s.Alan = Alan;
        return s;
    }
    // "Lütfen "<caption>" bölümünü doldurunuz." under "EKSİK BİLGİ !".
    static TKayitSonucu Eksik(const QString& AlanBasligi, const QString& Alan) {
        return Reddet(QStringLiteral("Lütfen \"") + AlanBasligi + QStringLiteral("\" bölümünü doldurunuz."),
                      Alan, QStringLiteral("EKSİK BİLGİ !"));
    }
    static TKayitSonucu Vazgecildi() { return {}; }
};

class TSekmeIzleyici;

class TBazKartFormu : public QDialog {
    Q_OBJECT
public:
    // Tablo: the card's table; Anahtar: its key column.
    TBazKartFormu(const QString& Tablo, const QString& Anahtar = QStringLiteral("ID"),
                  QWidget* parent = nullptr);
    ~TBazKartFormu() override;

    // ---- what a card declares
    // Builds the declared fields (editors named EditorOnEki + column) into the card's layout.
    void AlanlariKur(std::span<const TAlanTanimi> Tanimlar, const QString& EditorOnEki);
    // History rows: the record kind (TIslemKodlari; 0 writes none) and the columns that give the
    // row's code and description.
    uint8_t KayitTuru = 0;
    QString KodAlani, AdAlani;
    // The screen whose rights the commands go by (empty: the card's class).
    void SetYetkiEkranAdi(const QString& Ad);
    // A command button in the bottom row, with the program's key of the command; the menu gets
    // the command too.
    QPushButton* KomutDugmesi(TKullanilanKomut Komut, const QString& Baslik);
    // The save-and-close button ("&Tamam" unless named) and "&İptal" (close), the last two.
    void TamamIptalDugmeleri(const QString& TamamBasligi = QStringLiteral("&Tamam"));
    // A button of the card's own work in the bottom row, before "&Tamam" and "&İptal".
    QPushButton* Dugme(const QString& Ad, const QString& Baslik, std::function<void()> Isi);
    // The "Kaydeden / Kayıt No / Yazdırılan" bar; the print count only where the record is a
    // document header with a counter.
    void DurumCubugunuGoster(bool YazdirmaSayisi);

    // ---- using the card
    // Shows the card modally on the record (-1 or below: a new one); true when it was saved.
    bool Ac(int KayitID);
    // Loads the record without showing the card; false when it is gone (a new one is started).
    bool KaydiYukle(int KayitID);
    virtual int KayitID() const;
    bool YeniKayit() const { return KayitID() < 0; }
    // Cancel (and Esc) on a new card that holds typed work asks before the work is lost.
    void reject() override;
    // The command run as the user would run it (rights, checks, work).
    void KomutCalistir(TKullanilanKomut Komut);

    // Whether an editor's value differs from the one loaded or saved last.
    bool Degistirildi() const { return fDegisti; }

    TvxVeriBaglantisi* Baglanti() const { return fBaglanti; }
    TMurvaForm* FormKontrol() const { return fFormKontrol; }
    TAlanlar& Alanlar() { return fAlanlar; }
    TdxLayoutControl* Layout() const { return fLayout; }
    QMenu* Menu() const { return fMenu; }
    QAction* KomutAksiyonu(TKullanilanKomut Komut) const { return fAksiyonlar.value(Komut); }
    QPushButton* TamamDugmesi() const { return fTamam; }
    QPushButton* IptalDugmesi() const { return fIptal; }
    QLabel* KaydedenEtiketi() const { return fKaydeden; }
    QLabel* KayitNoEtiketi() const { return fKayitNo; }
    QLabel* YazdirilanEtiketi() const { return fYazdirilan; }

    // Per card: whether the command was saved by the last Ac (the dialog's result).
    bool Kaydedildi() const { return fKaydedildi; }

signals:
    void degisiklikDurumu(bool Degisti);

protected:
    // ---- the card's own rules
    // After the required fields: the card's checks (false stops the save; the card shows why).
    virtual bool KayitYapilabilir() { return true; }
    // The card's write of the record shown (Degerler: the editors' values by their kinds); a copy
    // stores it as a new record. The base stores the row through the link.
    virtual TKayitSonucu KaydiYaz(const TKartDegerleri& Degerler, bool Kopya);
    // After a save and its history row: the card's epilogue (Yeni: a new record was added).
    virtual void KayitYapildi(bool /*Yeni*/) {}
    // Before a delete is asked: why the record cannot go (it is in use), or nothing.
    virtual QString SilinemezNedeni() { return {}; }
    // The delete's confirmation.
    virtual QString SilmeSorusu() const;
    // After a record was loaded (Yeni: a new one started): captions, enabled editors, focus.
    virtual void KayitAcildi(bool /*Yeni*/) {}
    // The print itself (the counter and the history row are the base's).
    virtual void Yazdirma() {}
    // Deletion; the base deletes the row by its key through the link. False: nothing deleted.
    virtual bool KaydiSil();
    // The commands' work, each run inside its command object (rights and checks done). A card
    // whose record is more than one row and whose screen is not built from declared fields (a
    // voucher with its lines) puts its own in their place; a card of declared fields keeps them.
    virtual void YeniIsi();
    virtual void KaydetIsi(bool Kopya);
    virtual void SilIsi();
    virtual void YazdirIsi();
    virtual void KomsuIsi(bool Sonraki);
    virtual void KayitGecmisiIsi();
    // The status bar from the record shown.
    virtual void DurumCubugunuDoldur();
    // The record just loaded or saved: the change watch starts again, the card's own step runs.
    void Yuklendi(bool Yeni);
    void Uyar(const QString& Metin, const QString& Baslik) const;
    // A refusal of the write shown, the focus on its field.
    void Reddedildi(const TKayitSonucu& Sonuc);
    // One history row of the record (0 new, 1 changed, 2 deleted, 3 printed, 4 copy).
    void GecmisYaz(uint8_t IslemTipi, const QString& Kod, const QString& Ad, int ID);

    // The control that gets the focus now, and each time the card is shown.
    void IlkOdakAyarla(QWidget* Kontrol);
    void showEvent(QShowEvent* e) override;
    // Inside another window (the work area) Tab goes round the card's own fields: from the last to
    // the first, never out to the window's boxes.
    bool focusNextPrevChild(bool Sonraki) override;

    // The history row's values.
    QString KayitKodu() const;
    // The id a history row carries: the document's for a document header, 0 for a master record.
    int LogID() const;
    QString KayitAdi() const;
    void contextMenuEvent(QContextMenuEvent* e) override;

    // Whether an editor's value changed (by the user or in code) since the last load or save.
    void DegisiklikDenetle();
    bool fYukleniyor = false;
    bool fKaydedildi = false;

private:
    void KomutlariBagla();
    bool EditorleriOnayla();

    TvxVeriBaglantisi* fBaglanti;
    TMurvaForm* fFormKontrol;
    TAlanlar fAlanlar;
    TdxLayoutControl* fLayout;
    TSekmeIzleyici* fSekmeler = nullptr; // the tab pages under the layout (a child of it)
    QVBoxLayout* fAna;
    QScrollArea* fKaydirma;
    QHBoxLayout* fDugmeler;
    QWidget* fCubuk = nullptr;
    QLabel *fKaydeden = nullptr, *fKayitNo = nullptr, *fYazdirilan = nullptr;
    QPushButton *fTamam = nullptr, *fIptal = nullptr;
    QMenu* fMenu;
    QMap<TKullanilanKomut, QAction*> fAksiyonlar;
    QPointer<QWidget> fIlkOdak;
    bool fDegisti = false;
    bool fYazdirmaSayisi = false;
};

// The program's key of a command (Ctrl+F1 new, F2 save, Ctrl+F2 copy, F3 delete, F4 print …).
QKeySequence KomutTusu(TKullanilanKomut Komut);
// Every key of a command on a card window: its program key, and Ctrl+S beside F2 for the save.
QList<QKeySequence> KomutTuslari(TKullanilanKomut Komut);

} // namespace MurvaExpress
