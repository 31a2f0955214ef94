#pragma once
// Shared routines of the screen framework: the nested busy cursor, safe focusing, and the colour
// routines screens use for stripes, headers and pop-ups.
#include "core/db/SorguTipleri.h"
#include "core/lib/RenkTipi.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>

class QWidget;

namespace MurvaExpress {

// ---- busy cursor ---------------------------------------------------------------------------------

// One level of the busy stack: what is being done; AltIslemlerIptal keeps this level's description
// on show for the levels nested in it.
struct TKumsaatiAciklamasi {
    QString Aciklama;
    bool AltIslemlerIptal = false;
};

// Entry 0 is the idle entry; 1..KumSaatiEnFazla are the active levels.
inline constexpr int KumSaatiEnFazla = 50;

// Push (Ac) or pop one level. The first push shows the hourglass, the pop back to depth 0 the
// default cursor; a pop at depth 0 changes nothing. Pushes beyond the last level are counted but
// not stored, so their pops still balance.
void KumSaatiDegistir(bool Ac, const QString& Aciklama, bool AltIslemlerIptal);
void KumSaati(bool Ac, const QString& Aciklama, bool AltIslemlerIptal);
void KumSaatiAc(const QString& Aciklama = QString(), bool AltIslemlerIptal = false);
void KumSaatiKapat();

// The active depth (0 idle) and the entry of a level (0..KumSaatiEnFazla).
int KumSaatiDerinligi();
const TKumsaatiAciklamasi& KumSaatiSeviyesi(int Sira);
// The idle text (entry 0), which the main window puts there at creation.
void KumSaatiBosAciklamasiAyarla(const QString& Aciklama);
// The description on show: that of the top level, or of the level whose AltIslemlerIptal holds it.
QString KumSaatiAciklamasi();

// ---- focus ---------------------------------------------------------------------------------------

// Whether the control can really take the focus: it can take focus itself, and up to its window
// every widget on the way is visible and enabled and every tab page on the way is its tab
// widget's current page.
bool OdaklanabilirMi(const QWidget* Kontrol);
// Focuses the control when it passes that test; answers whether it passed. Nothing for none.
bool GuvenliOdaklan(QWidget* Kontrol);

// ---- controls --------------------------------------------------------------------------------------

// A control on a form layout row is shown, enabled and captioned through its row (its label and
// itself); any other control directly. The setters do nothing for none.
void KontrolGorunur(QWidget* Kontrol, bool Deger);
bool KontrolGorunurMu(const QWidget* Kontrol);
void KontrolEtkin(QWidget* Kontrol, bool Deger);
bool KontrolEtkinMi(const QWidget* Kontrol);
// The row's caption without its first " :", then its first ":", trimmed (empty without a label);
// Varsayilan for a control outside a form layout.
QString KontrolBasligi(const QWidget* Kontrol, const QString& Varsayilan);

// Posts one key press and release to the window and lets the application handle them.
void TusGonder(QWidget* Pencere, int Tus, Qt::KeyboardModifiers Durum);

// An error that reached the application: the program's message box under "HATA !".
void UygulamaHatasiGoster(const QString& Mesaj);

// Enter moves to the next field (Shift+Enter to the previous one), Up and Down to the previous and
// next one, on every form of the application while it is installed. Multi-line editors still get
// their Enter; combo boxes keep their Up and Down. Buttons, lists and grids are left alone.
class TKlavyeGezinmesi : public QObject {
public:
    explicit TKlavyeGezinmesi(QObject* parent = nullptr);
    ~TKlavyeGezinmesi() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// ---- money and numbers ---------------------------------------------------------------------------

// The money display format with and without the currency symbol (ParaBicimleriniGuncelle).
extern QString ParaBicimi;
extern QString ParaBicimiSembolsuz;
// The number of money decimals of the regional settings.
inline constexpr int ParaOndalikSayisi = 2;

// ParaBicimi from the regional settings ("#,##0.00" and the currency symbol);
// ParaBicimiSembolsuz the same without the symbol, trimmed.
void ParaBicimleriniGuncelle();
QString ParaMetin(double Deger);
QString ParaMetinSembolsuz(double Deger);
QString SayiMetin(double Deger);
// Only the digits, minus signs and the decimal separator of Metin, read as a number and rounded
// to four decimals (halves to even); nothing left gives 0. Raises EConvertError when what is
// left is still no number.
Currency MetinSayi(const QString& Metin);
// 0 for a blank text; the integer of Metin, else of its minus signs and digits (0 when none);
// raises EConvertError when that is still no integer.
int32_t MetinTamsayi(const QString& Metin);
// Not blank, and every character a digit, "+", "-" or a regional decimal or thousand separator.
bool SayiMetniMi(const QString& Metin);
// Deger written with Basamak decimals (at most 20; halves away from zero) and read back.
double ParaYuvarla(uint8_t Basamak, Currency Deger);
Currency ParaYuvarlaVarsayilan(Currency Deger);

// ---- dates ---------------------------------------------------------------------------------------

// dd.mm.yyyy or dd.mm.yy (true), or a year alone (yyyy: only Yil, false); other lengths false.
// Two-digit years 1..99 widen: below 90 to 20xx, else to 19xx.
bool TarihParcala(const QString& Metin, int16_t& Gun, int16_t& Ay, int16_t& Yil);
// The date of TarihParcala's parts (an impossible date raises EConvertError); else no date (0).
TDateTime MetinTarih(const QString& Metin);

// ---- texts ---------------------------------------------------------------------------------------

// Character case of a text editor.
enum TvxKarakterTipi { ktNormal, ktBuyuk, ktKucuk, ktIlkHarfBuyuk, ktSadeceIlkHarfBuyuk };

// The SQL operator of a criterion ("=", "<>", … "Is Not Null"); "=" for any other value.
QString KriterKosuluMetni(MurvaDB::TKriterKosulu Kosul);
// The search text of a lookup: +word / -word terms (a word in double quotes may hold blanks)
// after the rest, which is quoted; a number rest with ParaDahil also searches its money form.
QString AramaMetniHazirla(const QString& Metin, bool ParaDahil);
// Applies the editor's character case to the character typed at Konum (0-based) of Metin.
void KarakterTipiUygula(const QString& Metin, QChar& Karakter, int Konum, TvxKarakterTipi Tip);
// Two non-empty values compare as values (5 and "5" are the same); else their texts exactly.
bool DegerlerAyni(const Variant& A, const Variant& B);

// ---- colours -------------------------------------------------------------------------------------

// The colour (a system colour at its current value) with Miktar added to each of red, green and
// blue, each clamped to 0..255: positive amounts lighten, negative ones darken.
TColor RenkTonuDegistir(TColor Renk, int32_t Miktar);
// The per-channel mean of two colours, halves rounded to the even neighbour.
TColor RenkKaristir(TColor A, TColor B);
// The red (lowest), green and blue bytes of the colour value.
void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi);
// Per channel the average over all colours, halves to even, capped at 255; black for none.
TColor RenklerinOrtalamasi(const QList<TColor>& Renkler);

} // namespace MurvaExpress
