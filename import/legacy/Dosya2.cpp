/*
 * Lets callers that work with file names, field numbers and record numbers use a database table
 * instead. Open turns the file name into a table with its year, firm and period, limits and orders
 * the rows accordingly and fetches them all. Reading, writing and searching then turn a field
 * number into a column through Sutun, which depends on the index loaded by Open. Moving to a
 * record can also raise numbered events through Olay, and those have a fixed order. Saving writes
 * the year, firm and period back into the record.
 */
#include "import/legacy/Dosya2.h"

#include "core/db/Kriterler.h"
#include "core/db/ZIZTablo.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatSettings.h"

#include <QFileInfo>
#include <cmath>

namespace Dosya2 {

using namespace Dosya2Eski;

// Must be set before a new object is opened: it supplies the table name, and Open throws when that
// name is empty.
std::function<TFDBTabloBilgisi(const QString&)> TabloBilgisiAl;
// Fills the index from field number to column that Sutun reads; Open empties the index before
// calling it.
std::function<void(const QString&, TFDBAlanIndeksi&)> AlanIndeksiAl;

namespace {

// Default order of a table, used by Open only when the caller names no columns and has no ORDER BY
// line of its own.
const std::pair<const char*, const char*> kSiralar[] = {
    {"GNL_FIRMA_LISTESI", "LISTE_ADI"},
    {"GNL_ADRES_DEFTERI", "FIRMA_ADI"},
    {"MUS_PERSONEL_DONEMLER", "DONEM"},
    {"DIGER_FAALIYET_KODLARI", "FAALIYET_ADI"},
    {"DIGER_KOD9", "ID2"},
    {"DIGER_KULLANICI", "KULLANICI_NO"},
    {"GNL_NOTERLER", "NOTERLIK_ADI"},
    {"MUS_UCRET_TANIMLARI", "UCRET_ADI"},
    {"MUS_VERGI_KODLARI", "KOD"},
    {"MUS_VERGI_TANIMLARI", "KOD"},
    {"MUS_VERGI_KAYITLARI", "DONEMI"},
    {"MUS_SABIT_KIYMET", "ALIS_TARIHI"},
    {"MUS_MUH_FIS_LISTESI", "TARIH"},
    {"MUS_MUH_HESAP_PLANI", "HESAP_KODU"},
    {"MUS_ISL_HESAP_PLANI", "HESAP_KODU"},
    {"MUS_ISL_FIS_LISTESI", "TARIH"},
    {"MUS_MUHTASAR", "TARIH"},
    {"MUS_MUHASEBE_UCRET_ISLEM", "TARIH"},
    {"MUS_PERSONEL_AILE_BIREY", "YAKINLIK_DERECESI"},
    {"MUS_PERSONEL_LISTESI", "ADI_SOYADI"},
    {"MUS_PERSONEL", "DONEM"},
    {"MUS_SABIT_KIYMET_GRUPLARI", "SABIT_KIYMET_GRUP_KODU"},
    {"MUS_CARILER", "UNVANI"},
    {"MUS_ODEME_YAPILANLAR", "LISTE_ADI"},
    {"MUS_YANSITMA_TANIMLARI", "GIDER_MUAVIN_HES_KODU"},
    {"MUS_YAZARKASA_KODLAR", "KOD"},
    {"MUS_YAZARKASA_TANIMLARI", "ACIKLAMA"},
};

// Only the length and the two slashes are tested, not whether the rest are digits.
bool TarihMetni(const QString& s) {
    return s.size() == 10 && s.at(2) == u'/' && s.at(5) == u'/';
}
// Puts the parts in an order that sorts as text: "31/12/2019" becomes "20191231". The text must
// have passed TarihMetni.
QString YilAyGun(const QString& s) {
    return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}

} // namespace

// Gives 0 for a closed table, so the range checks in the methods below also cover that case.
int TDosya2Alanlar::AlanSayisi() const {
    return fSahip->Acik() ? fSahip->Tablo().FieldCount() : 0;
}
// Field numbers count from 1 and the table's fields from 0. A number outside the range gives an
// empty name.
QString TDosya2Alanlar::AlanAdi(int no) const {
    return no >= 1 && no <= AlanSayisi() ? fSahip->Tablo().Fields().Fields(no - 1)->FieldName() : QString();
}
int TDosya2Alanlar::AlanUzunlugu(int no) const {
    return no >= 1 && no <= AlanSayisi() ? fSahip->Tablo().Fields().Fields(no - 1)->Size() : 0;
}
TVeriTipi TDosya2Alanlar::AlanTipi(int no) const {
    if (no < 1 || no > AlanSayisi()) return vtTanimsiz;
    const TField* f = fSahip->Tablo().Fields().Fields(no - 1);
    switch (f->DataType()) {
    case ftString:
        return vtMetin;
    case ftSmallint:
    case ftWord:
        return vtSayi;
    case ftInteger:
        return vtBuyukSayi;
    case ftBoolean:
        return vtIsaret;
    case ftFloat:
        return vtHassasSayi;
    case ftCurrency:
        return vtPara;
    case ftDate:
    case ftTime:
    case ftDateTime:
        return vtZaman;
    case ftBytes:
        // A single byte is reported as a byte value, a longer run of bytes as text.
        return f->Size() == 1 ? vtByte : vtMetin;
    case ftAutoInc:
        return vtOtomatikArtan;
    default:
        return vtTanimsiz;
    }
}

TFirebirdKXB::TFirebirdKXB() : fDBTablo(std::make_unique<MurvaDB::ZIZTablo>()) {
    fDBTablo->SetAutoCommit(true);
}

// The table is closed while its object still exists; the member is freed after this body.
TFirebirdKXB::~TFirebirdKXB() {
    Kapat();
}

void TFirebirdKXB::Mesaj(const QString& metin, const QString& baslik) const {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(metin), baslik, Kitaplik::mrHata, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

bool TFirebirdKXB::Acik() const {
    return fDBTablo->Active();
}

void TFirebirdKXB::Kapat() {
    if (fDBTablo->Active()) fDBTablo->Close();
}

// Only the file name is used; the two numbers have no effect.
void TFirebirdKXB::Ac2(int32_t, const QString& dosyaAdi, int32_t) {
    fTableName = dosyaAdi;
    Open();
}

// The steps depend on each other: the table name comes from the file name, the index and criteria
// from the table information, and the order line must be in place before the query runs. Failures
// are reported by exceptions.
void TFirebirdKXB::Open() {
    const QFileInfo fi(fTableName);
    // Whatever extension was given is replaced: "FIS.DAT" and "FIS" both become "FIS.kxb".
    fTableName =
        (fi.suffix().isEmpty() ? fTableName : fTableName.left(fTableName.size() - fi.suffix().size() - 1)) +
        QStringLiteral(".kxb");
    if (TabloBilgisiAl) fTabloBilgisi = TabloBilgisiAl(fTableName);
    if (fTabloBilgisi.TabloAdi.isEmpty())
        throw Exception(QFileInfo(fTableName).fileName() + QStringLiteral(" isimli dosya açılamadı."));
    const QString tablo = fTabloBilgisi.TabloAdi;
    // Emptied first, so that no column of a table opened earlier stays reachable by its number.
    fAlanAdiIndeksi = TFDBAlanIndeksi();
    if (AlanIndeksiAl) AlanIndeksiAl(tablo, fAlanAdiIndeksi);

    MurvaDB::TKriterArray kriterler;
    // A year or period of 0 and an empty firm code mean no limit, so no criterion is added for
    // them.
    if (fTabloBilgisi.Yil > 0)
        kriterler.push_back(MurvaDB::TabloKriteriEkle(QStringLiteral("YIL"), Variant(fTabloBilgisi.Yil)));
    if (!fTabloBilgisi.FirmaKodu.isEmpty())
        kriterler.push_back(
            MurvaDB::TabloKriteriEkle(QStringLiteral("FIRMA_KODU"), Variant(fTabloBilgisi.FirmaKodu)));
    // The period limits the rows of just two tables. Here it is compared with the month of TARIH,
    // in the next one with the column DONEM itself.
    if (fTabloBilgisi.Donem > 0 && tablo == QLatin1String("MUS_MUH_FIS"))
        kriterler.push_back(MurvaDB::TabloKriteriEkle(QStringLiteral("EXTRACT(MONTH FROM TARIH)"),
                                                      Variant(fTabloBilgisi.Donem), MurvaDB::kkEsit,
                                                      MurvaDB::sopAND, QStringLiteral("DONEM")));
    if (fTabloBilgisi.Donem > 0 && tablo == QLatin1String("MUS_BYN_GECICI_FATURALAR"))
        kriterler.push_back(MurvaDB::TabloKriteriEkle(QStringLiteral("DONEM"), Variant(fTabloBilgisi.Donem)));

    // The ordering: the caller's columns, each checked against the table's design and quoted.
    TStringList& ilave = fDBTablo->IlaveSQL();
    // The order line of an earlier open is made again; the caller's own lines stay.
    if (const int i = fSiraSatiri.isEmpty() ? -1 : ilave.IndexOf(fSiraSatiri); i >= 0) ilave.Delete(i);
    fSiraSatiri.clear();
    // The caller's columns come first, then an ORDER BY already among the extra lines, and last
    // the default from kSiralar. A table found in none of these gets no order line.
    if (!IndexFieldNames.trimmed().isEmpty()) {
        QString adlar = IndexFieldNames;
        // Both ";" and "," separate columns and dots are removed, so "A;B" ends up as ORDER BY
        // "A","B".
        adlar.replace(u';', u',').remove(u'.');
        QStringList sutunlar;
        for (const QString& ad : adlar.split(u',', Qt::SkipEmptyParts)) {
            const QString s = ad.trimmed().toUpper();
            VeriTasarimi::TVeriTAsarimi* tasarim = fDBTablo->GecerliTasarim();
            // The name goes into the SQL text itself, so only columns known to the table's design
            // are let through; one unknown name stops the opening.
            if (!tasarim || !tasarim->AlanBul(tablo, s))
                throw Exception(
                    QStringLiteral("\"%1\" sıralama alanı %2 tablosunda yok.").arg(ad.trimmed(), tablo));
            sutunlar << u'"' + s + u'"';
        }
        fSiraSatiri = QStringLiteral("ORDER BY ") + sutunlar.join(u',');
        ilave.Add(fSiraSatiri);
    } else if (!ilave.Text().toUpper().contains(QLatin1String("ORDER BY"))) {
        for (const auto& [ad, sira] : kSiralar)
            if (tablo.toUpper() == QLatin1String(ad)) {
                fSiraSatiri = QStringLiteral("ORDER BY ") + QLatin1String(sira);
                ilave.Add(fSiraSatiri);
                break;
            }
    }
    if (!fDBTablo->Open(tablo, {}, kriterler, QString(), -1) || !fDBTablo->Active())
        throw Exception(QFileInfo(fTableName).fileName() + QStringLiteral(" isimli dosya açılamadı.") +
                        (fDBTablo->HataMesaji.isEmpty() ? QString() : u' ' + fDBTablo->HataMesaji));
    // All rows are brought in at once, because KayitSayisi and the loops that go by record number
    // work on the whole set.
    fDBTablo->FetchAll();
    fDBTablo->First();
}

int TFirebirdKXB::KayitSayisi() const {
    return fDBTablo->Active() ? fDBTablo->RecordCount() : 0;
}

int TFirebirdKXB::KayitNo() const {
    return fDBTablo->RecNo();
}

// With NesneKontrolu on, the events come in the order 1, 2, 3: the second is raised inside Oku. A
// number outside the set raises only the first and reads nothing.
void TFirebirdKXB::SetKayitNo(int n) {
    if (fDBTablo->Active()) fDBTablo->SetRecNo(n);
    if (NesneKontrolu) {
        Olay(1);
        if (n > 0 && n <= KayitSayisi()) {
            Oku();
            Olay(3);
        }
    }
}

void TFirebirdKXB::Oku() {
    if (!fDBTablo->Active()) return;
    // Changes not yet posted are given up before the record is read again, so call Kaydet first if
    // they are to be kept.
    if (fDBTablo->State() == dsEdit || fDBTablo->State() == dsInsert) fDBTablo->Cancel();
    Olay(2);
}

void TFirebirdKXB::Yeni() {
    fDBTablo->Append();
    Olay(1);
}

// Does the same as Yeni but also returns the record number of the new row.
int TFirebirdKXB::Ekle() {
    fDBTablo->Append();
    Olay(1);
    return fDBTablo->RecNo();
}

// The gate between field numbers and columns. A number outside 1 to 255, one without a name in the
// index or a column absent from the open table gives an empty text, which callers must test before
// FieldByName.
QString TFirebirdKXB::Sutun(int alanNo) const {
    if (alanNo < 1 || alanNo > 255) return {};
    const QString& ad = fAlanAdiIndeksi[size_t(alanNo)].AlanAdi;
    if (ad.isEmpty() || !fDBTablo->FindField(ad)) return {};
    return ad;
}

// A number below 1 gives null, while one without a column gives an empty Variant. The type of the
// result follows the index's Dosya2AlanTipi, not the type of the database column.
Variant TFirebirdKXB::VeriAl(const QString&, int alanNo) {
    if (alanNo < 1) return Variant::null();
    const QString s = Sutun(alanNo);
    if (s.isEmpty()) return Variant();
    TField* f = fDBTablo->FieldByName(s);
    switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
    case vtMetin:
        return Variant(f->AsString());
    case vtTarih:
        // The whole part of the value is the day, so floor drops the time: 43831.75 becomes 43831.
        return Variant(TDateTime(std::floor(f->AsDateTime().value)));
    case vtPara:
        return Variant(f->AsCurrency());
    case vtHassasSayi:
        return Variant(f->AsFloat());
    case vtIsaret:
        // The flag is kept as a number: anything but 0 reads as true, and VeriKoy writes 1 or 0.
        return Variant(f->AsInteger() != 0);
    case vtSayi:
    case vtBuyukSayi:
    case vtByte:
        return Variant(f->AsInteger());
    default:
        return f->AsVariant();
    }
}

// Changes only the record being edited; nothing is stored until Post.
void TFirebirdKXB::VeriKoy(const QString&, int alanNo, const Variant& value) {
    if (fDBTablo->State() != dsEdit && fDBTablo->State() != dsInsert) fDBTablo->Edit();
    const QString s = Sutun(alanNo);
    if (s.isEmpty()) return;
    TField* f = fDBTablo->FieldByName(s);
    switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
    case vtTarih: {
        TDateTime d;
        // Dates and numbers are taken directly. Text has its slashes turned into dots before
        // parsing, and if it cannot be read the default TDateTime is stored rather than an error
        // raised.
        if (value.isDate() || value.isNumeric())
            d = value.toDateTime();
        else if (!SysUtils::TryStrToDate(value.toString().replace(u'/', u'.'), d))
            d = TDateTime();
        f->SetAsDateTime(d);
        break;
    }
    case vtIsaret: {
        bool b = false;
        if (value.isText())
            SysUtils::TryStrToBool(value.toString(), b);
        else if (!value.isNullOrEmpty())
            b = value.toBool();
        f->SetAsInteger(b ? 1 : 0);
        break;
    }
    default:
        f->SetValue(value);
    }
}

// Sets the year, period and firm from the opening over whatever the caller put there, so the saved
// row belongs to the same set. Columns the table lacks are skipped.
void TFirebirdKXB::Post() {
    const auto koy = [&](const char* ad, const Variant& v) {
        if (TField* f = fDBTablo->FindField(QLatin1String(ad))) f->SetValue(v);
    };
    if (fTabloBilgisi.Yil > 0) koy("YIL", Variant(fTabloBilgisi.Yil));
    if (fTabloBilgisi.Donem > 0) koy("DONEM", Variant(fTabloBilgisi.Donem));
    if (!fTabloBilgisi.FirmaKodu.isEmpty()) koy("FIRMA_KODU", Variant(fTabloBilgisi.FirmaKodu));
    fDBTablo->Post();
}

// Returns the record number, or 0 when the table is closed or saving failed. An Exception is shown
// as a message and goes no further, so callers must check for 0.
int TFirebirdKXB::Kaydet() {
    if (!fDBTablo->Active()) return 0;
    try {
        // The event comes before Post, so what its handler changes in the record is saved along
        // with it.
        Olay(5);
        Post();
        return fDBTablo->RecNo();
    } catch (const Exception&) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Kayıt Yapılamadı :") + fTableName),
                                                QStringLiteral("Hata"), Kitaplik::mrTamam1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return 0;
    }
}

void TFirebirdKXB::Sil() {
    if (fDBTablo->Active()) fDBTablo->Delete();
}

void TFirebirdKXB::TopluSil() {
    if (!fDBTablo->Active()) return;
    // Walks the list from its end, so SilList should be in ascending order: with 3 and 7, row 7
    // goes first and 3 still means the same row. Deleting 3 first would move the old 8 into place
    // 7.
    for (int i = int(SilList.size()) - 1; i >= 0; --i) {
        bool tamam = false;
        const int n = SilList[i].trimmed().toInt(&tamam);
        // Entries that are not numbers or lie outside the current set are passed over. The count
        // is taken anew each time, as it shrinks with every deletion.
        if (!tamam || n < 1 || n > KayitSayisi()) continue;
        fDBTablo->SetRecNo(n);
        fDBTablo->Delete();
    }
    SilList.clear();
}

// Goes through the records from the first and returns the number of the first one where all fields
// match, leaving the table on it; 0 means none or a refused call. Each step uses SetKayitNo, so
// events are raised if NesneKontrolu is on. With two empty lists the first record matches.
int TFirebirdKXB::KayitBul(const QList<int>& alanNumaralari, const QList<Variant>& alanDegerleri) {
    if (alanNumaralari.size() != alanDegerleri.size()) {
        Mesaj(QStringLiteral("Alan numaraları ile Alan Değerleri aynı saydı değil."), QStringLiteral("HATA"));
        return 0;
    }
    if (!fDBTablo->Active()) {
        Mesaj(QStringLiteral("Dosya kapalıyken kayit bulma işlemi yapılamaz."), QStringLiteral("HATA"));
        return 0;
    }
    for (int n = 1; n <= KayitSayisi(); ++n) {
        SetKayitNo(n);
        bool hepsi = true;
        for (int k = 0; k < alanNumaralari.size() && hepsi; ++k) {
            const QString s = Sutun(alanNumaralari[k]);
            // A field number without a column matches no record, so the whole search ends with 0.
            if (s.isEmpty()) {
                hepsi = false;
                break;
            }
            TField* f = fDBTablo->FieldByName(s);
            const Variant& v = alanDegerleri[k];
            try {
                switch (f->DataType()) {
                case ftString:
                    hepsi = f->AsString() == v.toString();
                    break;
                case ftCurrency:
                case ftBCD:
                case ftFMTBcd:
                    // Compares whole ten-thousandths, so small errors of the double do not matter:
                    // 12.5 is looked for as 125000.
                    hepsi = double(f->AsCurrency().raw()) == std::nearbyint(v.toDouble() * 10000);
                    break;
                case ftDate: {
                    TDateTime d;
                    if (v.isText())
                        SysUtils::TryStrToDate(v.toString().replace(u'/', u'.'), d);
                    else
                        d = v.toDateTime();
                    // Only the day counts for a date column; a date-time column below must agree
                    // to the exact time.
                    hepsi = std::floor(f->AsDateTime().value) == std::floor(d.value);
                    break;
                }
                case ftDateTime:
                    hepsi = f->AsDateTime().value == v.toDateTime().value;
                    break;
                default:
                    hepsi = f->AsVariant() == v;
                }
            } catch (const Exception&) {
                // A value that cannot be converted to the column's type counts as different and
                // does not stop the search.
                hepsi = false;
            }
        }
        if (hepsi) return n;
    }
    return 0;
}

bool TFirebirdKXB::Git(int alanNo, const Variant& arananDeger) {
    // -1 stands for the field that SiraliAlanlar returns. The result is checked again below, so no
    // usable field means false.
    if (alanNo == -1) alanNo = SiraliAlanlar();
    const QString s = Sutun(alanNo);
    if (alanNo <= 0 || s.isEmpty()) return false;
    return fDBTablo->Locate(s, arananDeger, {});
}

// Builds one key from the current record, with a blank between the fields. Dates are written from
// year to day so that keys sort by time: 5 March 2020 gives "20200305".
QString TFirebirdKXB::IndeksMetni(const QList<int>& alanNumaralari, bool tarihDuzelt) {
    QString metin;
    for (int no : alanNumaralari) {
        const QString s = Sutun(no);
        // A field without a column adds nothing, not even a blank.
        if (s.isEmpty()) continue;
        TField* f = fDBTablo->FieldByName(s);
        switch (f->DataType()) {
        case ftString: {
            const QString t = f->AsString();
            metin += tarihDuzelt && TarihMetni(t) ? YilAyGun(t) : SiralamaAnahtari(t);
            break;
        }
        case ftDate:
            metin += SysUtils::FormatDateTime(QStringLiteral("yyyymmdd"), f->AsDateTime());
            break;
        case ftDateTime:
            metin += SysUtils::FormatDateTime(QStringLiteral("yyyymmddhhnnss"), f->AsDateTime());
            break;
        default:
            metin += f->AsString();
        }
        metin += u' ';
    }
    // Removes the separator after the last field and any blanks left by empty fields at the end;
    // IndekstenBul trims its key in the same way.
    while (metin.endsWith(u' '))
        metin.chop(1);
    return metin;
}

// With tekrarOku false the key is taken from the record the table is on, so the caller must
// already stand on kayitNo. The entry is added at the end with no check for a duplicate.
void TFirebirdKXB::IndekseEkle(int32_t kayitNo, const QList<int>& alanNumaralari, bool tekrarOku) {
    if (tekrarOku) SetKayitNo(kayitNo);
    fIndex.append({IndeksMetni(alanNumaralari, false), kayitNo});
}

// Replaces the whole index with one entry per record. It moves through the table and leaves it on
// the last record.
void TFirebirdKXB::IndeksOlustur(const QList<int>& alanNumaralari) {
    fIndex.clear();
    for (int i = 1; i <= KayitSayisi(); ++i) {
        SetKayitNo(i);
        fIndex.append({IndeksMetni(alanNumaralari, true), i});
    }
}

// Joins the values with blanks, turning slash dates round to year first, and returns the record
// number of the first equal key. Not found is -1 here, unlike the 0 of KayitBul.
int32_t TFirebirdKXB::IndekstenBul(const QList<Variant>& alanDegerleri) const {
    QString aranan;
    for (const Variant& v : alanDegerleri) {
        const QString s = v.toString();
        aranan += (TarihMetni(s) ? YilAyGun(s) : s) + u' ';
    }
    while (aranan.endsWith(u' '))
        aranan.chop(1);
    for (const auto& e : fIndex)
        if (e.first == aranan) return e.second;
    return -1;
}

// A number without a column reads as 0, which cannot be told from a stored zero.
double TFirebirdKXB::GetPara(int index) {
    const QString s = Sutun(index);
    return s.isEmpty() ? 0 : fDBTablo->FieldByName(s)->AsCurrency().toDouble();
}

void TFirebirdKXB::SetPara(int index, double value) {
    const QString s = Sutun(index);
    // Leaves before the table is put into edit state, so an unmapped number changes nothing.
    if (s.isEmpty()) return;
    if (fDBTablo->State() != dsEdit && fDBTablo->State() != dsInsert) fDBTablo->Edit();
    fDBTablo->FieldByName(s)->SetAsCurrency(Currency::fromDouble(value));
}

} // namespace Dosya2
