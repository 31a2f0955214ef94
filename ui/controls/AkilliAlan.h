#pragma once
// The smart edit field: a one-line entry field that knows the kind of value it holds (text,
// numbers, money, account code, digits, date, stepped number, list choice, colour, check mark),
// filters typing for that kind, formats the value on setting and on leaving, converts between the
// text and the value, applies Turkish case rules and carries up to two embedded buttons that
// open a drop-down (calendar, list, colour) or raise an event.
#include "platform/types/DateTime.h"
#include "ui/controls/KitTipleri.h"
#include "ui/controls/RenkTablosu.h"
#include "ui/controls/XPControlButton.h"

#include <QLineEdit>
#include <QStringList>
#include <functional>

class TAyar;
class QMenu;
class QPlainTextEdit;

enum TAlanTipi : uint8_t {
    atMetin,
    atSayi,
    atPara,
    atTelefon,
    atVergiNo,
    atHesapKodu,
    atRakkam,
    atTarih,
    atSpin,
    atListe,
    atListeMetin,
    atRenk,
    atMetinSecim,
    atIsaret
};
enum TKarakterTipi : uint8_t { ktNormal, ktBuyuk, ktKucuk, ktIlkHarfBuyuk, ktSadeceIlkHarfBuyuk };
enum TAkilliAlanBorderStyle : uint8_t { bsNone, bsSingle, bsFrame };

// Messages of the kit, kept as named numbers: a drop-down is about to open / has closed (sent to
// the owner), and the request to open the field kind's drop-down.
inline constexpr int WM_AKILLIALAN_POPUP_ACILIYOR = 1543;
inline constexpr int WM_AKILLIALAN_POPUP_KAPANDI = 1544;
inline constexpr int WM_AKILLIALAN_POPUP_AC = 1574;

struct TSpin {
    int Max = 0;
    int Min = 0;
    float Artis = 1.0f;
};

// What a spreadsheet grid offers the smart edit that edits its cells.
class TAkilliAlanIzgarasi {
public:
    virtual ~TAkilliAlanIzgarasi() = default;
    // True when the grid consumed the key.
    virtual bool EditorKeyDown(class TCustomSpecialEdit* Editor, int Key, TShiftState Shift) = 0;
    virtual void EditorGizle() = 0;
    virtual void Hareket(bool Saga) = 0;
    virtual void EditorDugmesineBas() = 0;
    virtual QString HucreMetni() const = 0;
    virtual void HucreyeYaz(const QString& Metin) = 0;
    virtual QString IzgaraKodu() const = 0;
    virtual TColor SecimRengi() const = 0;
    virtual TColor SecimMetinRengi() const = 0;
    virtual const TAyar* IzgaraAyar() const = 0;
    virtual int IzgaraTag() const = 0;
    virtual QWidget* IzgaraWidget() = 0;
};

class TCustomSpecialEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCustomSpecialEdit(QWidget* parent = nullptr);
    ~TCustomSpecialEdit() override;

    QString Text() const { return text(); }
    void SetText(const QString& Value);

    TAlanTipi AlanTipi() const { return fAlanTipi; }
    void SetAlanTipi(TAlanTipi Value);
    TKarakterTipi KarakterTipi() const { return fKarakterTipi; }
    void SetKarakterTipi(TKarakterTipi Value);
    int Ondalik() const { return fOndalik; }
    void SetOndalik(int Value);
    bool Sifir() const { return fSifir; }
    void SetSifir(bool Value);
    bool Yildiz = false;
    QString Format() const { return fFormat; }
    void SetFormat(const QString& Value);
    long double Extended() const;
    void SetExtended(long double Value);
    TSpin Spin;
    QStringList Liste() const { return fListe; }
    void SetListe(const QStringList& Value);
    bool AlfabetikSira() const { return fAlfabetikSira; }
    void SetAlfabetikSira(bool Value);
    bool OtomatikTamamlama = false;
    TColor Renk() const { return fRenk; }
    void SetRenk(TColor Value);
    TRenkTablosuTipi RenkTablosuTipi = rtt48;
    TColor ZeminAktif() const { return fZeminAktif; }
    void SetZeminAktif(TColor Value) { fZeminAktif = Value; }
    TColor ZeminInAktif() const { return fZeminInAktif; }
    void SetZeminInAktif(TColor Value);
    TColor MetinAktif() const { return fMetinAktif; }
    void SetMetinAktif(TColor Value) { fMetinAktif = Value; }
    TColor MetinInAktif() const { return fMetinInAktif; }
    void SetMetinInAktif(TColor Value);
    const TAyar* Ayar() const { return fAyar; }
    void SetAyar(const TAyar* Value);
    bool GecisTuslari = true;
    // Multi-line: the field edits several lines with word wrap, and Enter makes a new line unless
    // it moves between fields (GecisTuslari; then Ctrl+Enter makes it).
    bool CokSatir() const { return fCokSatirAlani != nullptr; }
    void SetCokSatir(bool Value);
    // The multi-line editor while CokSatir is on.
    QPlainTextEdit* CokSatirAlani() const { return fCokSatirAlani; }
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment Value);
    TTextLayout Layout = tlCenter;
    bool AutoSelect = false;
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool Value);
    TAkilliAlanBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TAkilliAlanBorderStyle Value);
    TColor CerceveRengi() const { return fCerceveRengi; }
    void SetCerceveRengi(TColor Value);
    bool XPStyle = false;
    int DugmeGenisligi() const { return fDugmeGenisligi; }
    void SetDugmeGenisligi(int Value);
    TDugmeResmi DugmeResmi() const { return fDugmeResmi; }
    void SetDugmeResmi(TDugmeResmi Value);
    bool WantTabs = false;
    int Dosya_AlanNo = 0; // binding to a field of an older record file: stored only

    std::function<void(TCustomSpecialEdit*)> OnChange;
    std::function<void(TCustomSpecialEdit*)> OnSecimDegisti;
    std::function<void(TCustomSpecialEdit*)> OnDugmeBasildi;
    // Called just before a drop-down choice or a spin step is applied.
    virtual void DegerDegisecek() {}

    TDateTime Date() const; // EConvertError for a text naming no real date
    void SetDate(TDateTime Value);
    int ItemIndex() const;
    void SetItemIndex(int Value);
    bool GecerliTarih();
    bool TumuSecili() const;
    void Degismesin() { fDegismesin = true; }
    void Degissin() { fDegismesin = false; }
    void KeyDownYok() { fKeyDownYok = true; }
    void Clear();
    bool Modified = false;
    int YuzYil = 0;
    int CalisilanAy = 0;

    // The grid whose cell the edit edits (set by the grid).
    void SetIzgara(TAkilliAlanIzgarasi* Izgara) { fXGrid = Izgara; }
    TAkilliAlanIzgarasi* Izgara() const { return fXGrid; }

    // Opens the drop-down of the field kind.
    void PopupAc();
    bool Insert() const { return fInsert; }
    TXPControlButton* MenuDugme() const { return fMenuDugme; }
    TXPControlButton* SpinDugme() const { return fSpinDugme; }
    void SpinAdim(double A);
    bool SpinAraligiUygun();
    bool TarihDogrula(const QString& T);
    QString TarihDuzelt(const QString& T);
    // The shared edit menu, rebuilt for this edit.
    QMenu* DuzenMenusu();

    QSize sizeHint() const override { return QSize(121, 19); }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TAlanTipi fAlanTipi = atMetin;
    TKarakterTipi fKarakterTipi = ktNormal;
    int fOndalik = 0;
    bool fSifir = false;
    QString fFormat;
    QStringList fListe;
    bool fAlfabetikSira = false;
    TColor fRenk = 0;
    TColor fZeminAktif, fZeminInAktif;
    TColor fMetinAktif = clBlack, fMetinInAktif = clBlack;
    const TAyar* fAyar = nullptr;
    TAkilliAlanBorderStyle fBorderStyle = bsSingle;
    TColor fCerceveRengi = clBlack;
    int fDugmeGenisligi = 0;
    TDugmeResmi fDugmeResmi = dr_Yok;
    TAkilliAlanIzgarasi* fXGrid = nullptr;
    TXPControlButton* fMenuDugme = nullptr;
    TXPControlButton* fSpinDugme = nullptr;
    int fItemIndex = -1;
    bool fInsert = true;
    bool fKeyDownYok = false;
    bool fDegismesin = false;
    bool fOndalikKontroluYap = false;
    bool fListeReadOnly = false;
    bool KeyPressed = false;
    int OldItemIndex = -1;
    QString Modified_GirisMetni;
    TColor Modified_GirisRengi = 0;
    bool fReadOnly = false;
    bool fCikista = false; // leaving: focusing back waits until the focus change is over
    QPlainTextEdit* fCokSatirAlani = nullptr;
    bool fCokSatirEsitleniyor = false;
    void CokSatirYerlestir();
    bool cokSatirTusu(QKeyEvent* e);

    void renk(TColor zemin, TColor yazi);
    void degisti();
    void DugmeleriYerlestir();
    void DugmeTiklandi(TXPControlButton* Dugme);
    void PopupKapandi(QWidget* Popup);
    void OdakGorunumu();
    void SetEditRect();
    void yaziKilidi();
    void sonrakiAlan(bool geri);
    bool tusAsagi(QKeyEvent* e);
    bool karakterBasildi(QKeyEvent* e, QString& k);
    void isaretDegistir();
    void owneraBildir(int mesaj);
};

class TAkilliAlan : public TCustomSpecialEdit {
    Q_OBJECT
public:
    using TCustomSpecialEdit::TCustomSpecialEdit;
};

// Number reading and grouping of the smart edit, with its own separators (never the process's).
long double SayiOku(const QString& Metin);
long double ParantezliSayiOku(const QString& Metin);
QString BinlikAyir(long double Sayi);
// Turkish case of a text: I/ı, İ/i, Ğ/ğ, Ü/ü, Ş/ş, Ö/ö, Ç/ç and A-Z/a-z.
QString HarfDonustur(const QString& Metin, bool Buyuk);
QString KelimeBaslariniBuyut(const QString& Metin, bool SadeceIlkHarf);
