#pragma once
// Names and picker lists of the small kinds stored as numbers (stock documents, stock kinds,
// currencies, bank account kinds, document currency), the image combo boxes filled with them,
// footer totals read as numbers, a picture stored in a blob column, and three one-row look-ups.
#include "core/db/KavDataSorgulari.h"
#include "platform/types/Variant.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <cstdint>

class QImage;
class TcxGridColumn;
class TcxImageComboBox;
class TcxImageComboBoxProperties;
class TField;

namespace fb {
class Database;
}

namespace KavData {

// The picture lists of the pickers; the currency pictures are filled the first time a currency list
// is, the bank pictures by the filler the bank wing sets (the first time a bank or account-kind list
// is), so that none is drawn before the start window's first paint. Only the order of the pictures is fixed
// (a kind's picture is at its number).
struct TResimler {
    QList<QIcon> Image16Donusum;          // document kinds; 15: the caller's first item
    QList<QIcon> ImageParalar16;          // currency flags
    QList<QIcon> img_BankaHesapTurleri16; // bank account kinds; 7: "Tümü"
    QList<QIcon> imgBelgePara;
    QList<QIcon> imgBanka16; // bank logos, in the order of the bank list
};
TResimler& Resimler();
// What fills the bank logos and the account-kind pictures; called before either list is read.
void BankaResimleriDoldurucusuAyarla(void (*Doldur)());
void BankaResimleriniDoldur();

// The flags of the firm's languages (the shared module's language table), by their picture
// number: 0 Germany, 1 France, 2 the United Kingdom; 16 × 11, drawn in code. Null for any other.
QPixmap DilBayragi(int Resim);
// The flag of a currency's country by the currency's number (0 TL … 19 PKR; the euro's stars on
// blue), 16 × 11, drawn in code; null for any other number.
QPixmap DovizBayragi(int Sira);
// The picture of a document currency: 0 "Yerel Para" (a coin in the Turkish colours), 1 "Döviz"
// (a coin with a globe), 16 × 16; null for any other.
QPixmap BelgeParaResmi(int Tur);
// Fills ImageParalar16 and imgBelgePara with those pictures, each only while it is empty (and only
// where there is a screen to draw on).
void ParaResimleriniDoldur();

QString BelgeTuruMetni(int Tur);      // 0 "Teklif" … 13 "Hal Makbuzu"
QString StokTuruMetni(int Tur);       // 0 "Ticari Mal" … 5 "Yardımcı Madde"
QString DovizKodu(int Sira);          // 0 "TL" … 19 "PKR"; any other number "TL"
int DovizCinsiNo(const QString& Kod); // "TL"/"TRY" and unknown codes 0
QString BelgeParaTuruMetni(int Tur);  // 1 "Döviz", else "Yerel Para"

void BelgeTuruListesiDoldur(TcxImageComboBoxProperties* P, const QString& IlkOge);
void DovizCinsiListesiDoldur(TcxImageComboBoxProperties* P, bool TanimsizEkle);
void DovizCinsiKutusuDoldur(TcxImageComboBox* Kutu, bool TanimsizEkle);
void BankaHesapTuruListesiDoldur(TcxImageComboBoxProperties* P, bool TumuEkle);
void BankaHesapTuruKutusuDoldur(TcxImageComboBox* Kutu, bool TumuEkle);
void BelgeParaTuruListesiDoldur(TcxImageComboBoxProperties* P);
void BelgeParaTuruKutusuDoldur(TcxImageComboBox* Kutu);
// One item per bank logo; the value is the bank's short name.
void BankaListesiDoldur(TcxImageComboBoxProperties* P);

// A grid column of numbers kept in the row and shown through the kit's image combo of a list (the
// list outlives the column): the properties are the list's and each cell shows its item's text.
void ListeSutunu(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste);
// The same with the program's lists: the 20 currencies by code, and the document currency
// (0 "Yerel Para", 1 "Döviz").
void DovizCinsiSutunu(TcxGridColumn* Sutun);
void BelgeParaSutunu(TcxGridColumn* Sutun);

// The footer total of the column as a number; a positive one rounded to two decimals.
double GridAltToplamOku(TcxGridColumn* Sutun);
// Stores the value, as a number (Null gives 0), as the column's footer total.
void GridAltToplamYaz(TcxGridColumn* Sutun, const Variant& Deger);

// Stores the picture (PNG) into the blob field when it has a width; otherwise the field stays.
bool ResmiAlanaYaz(TField* Alan, const QImage& Resim);

// The stock card's name for the code; empty when there is none.
QString StokAdiGetir(fb::Database& Db, const QString& StokKodu);

} // namespace KavData
