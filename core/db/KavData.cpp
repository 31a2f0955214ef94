/*
 * Provides lookup lists held in memory (groups, cash accounts, stock items), table classes with a
 * fixed table name and order, and the transfer of files into and out of blob fields. The
 * TKavlorData constructor declares the fields of the memory tables and attaches a fill handler to
 * three of them; a fill then copies rows from the database table into the memory table. Groups are
 * kept between lookups, cash accounts are read again when a change counter has moved, and stock
 * items are read on every fill. The two file methods use only the table they are given and none of
 * this state.
 */
#include "core/db/KavData.h"

#include "core/db/Kriterler.h"
#include "core/db/MurvaField.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/CevirmelerSistem.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/os/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <exception>
#include <memory>

namespace KavData {

using MurvaDB::KriterParantezAc;
using MurvaDB::KriterParantezKapat;
using MurvaDB::TabloKriteriEkle;
using VeriTasarimi::TVeriTAsarimi;

namespace {

// Every byte of Kaynak from its position on into Hedef.
bool Kopyala(QIODevice& Kaynak, QIODevice& Hedef) {
    // The whole content passes through memory at once, so the largest file sets the memory needed.
    // A short write, or -1 from write, differs from the size and is reported as failure.
    const QByteArray veri = Kaynak.readAll();
    return Hedef.write(veri) == veri.size();
}

} // namespace

// ---- table classes --------------------------------------------------------------------------

TKavTablosu::TKavTablosu(QObject* AOwner, const char* Tablo, const char* Sira)
    : ZIZTablo(AOwner, nullptr), fTablo(QString::fromLatin1(Tablo)) {
    // Sira may be an empty string, meaning no ordering, but not a null pointer, since its first
    // character is read here.
    if (*Sira) IlaveSQL().SetText(QString::fromLatin1(Sira));
}

bool TKavTablosu::Open(const QStringList& Alanlar, const TKriterArray& Kriterler) {
    return ZIZTablo::Open(fTablo, Alanlar, Kriterler, QString(), -1, false, false, false);
}

ZIZKavHesapPlani::ZIZKavHesapPlani(QObject* AOwner) : TKavTablosu(AOwner, "HESAPPLANI", "ORDER BY KOD") {}

// Opens the account plan, optionally limited to a range of codes with both ends included. Either
// end may be empty: "100" and "120" give KOD >= :HK1 and KOD <= :HK2 in one pair of brackets,
// "100" alone gives only the first condition, and two empty strings give no range at all.
bool ZIZKavHesapPlani::Open(const QStringList& Alanlar, const TKriterArray& Kriterler,
                            const QString& HesapKoduBaslangic, const QString& HesapKoduBitis) {
    // A range given to an earlier Open of this object must not linger into this one.
    for (const auto& [alan, param] : {std::pair{"(", ""}, {"KOD", ":HK1"}, {"KOD", ":HK2"}, {")", ""}})
        KriterCikar(QString::fromLatin1(alan), QString::fromLatin1(param));
    const bool bas = !HesapKoduBaslangic.isEmpty();
    const bool bit = !HesapKoduBitis.isEmpty();
    // The brackets are added only when at least one bound follows, so no empty pair gets into the
    // condition. What is added in this block must match the removal list above; a new parameter
    // name needs its entry there too, or it would stay on for the next Open.
    if (bas || bit) {
        KriterEkle(KriterParantezAc(true));
        if (bas)
            KriterEkle(TabloKriteriEkle(QStringLiteral("KOD"), HesapKoduBaslangic, MurvaDB::kkBuyukEsit,
                                        MurvaDB::sopAND, QStringLiteral("HK1"), true, QStringLiteral(":")));
        if (bit)
            KriterEkle(TabloKriteriEkle(QStringLiteral("KOD"), HesapKoduBitis, MurvaDB::kkKucukEsit,
                                        MurvaDB::sopAND, QStringLiteral("HK2"), true, QStringLiteral(":")));
        KriterEkle(KriterParantezKapat(true));
    }
    return TKavTablosu::Open(Alanlar, Kriterler);
}

// ---- the data module ------------------------------------------------------------------------

TKavlorData::TKavlorData(TVeriTAsarimi* Tasarim, fb::Transaction* OrtakTransaction)
    : vbGruplar(nullptr, Tasarim), fTasarim(Tasarim) {
    dsGruplar.Name = QStringLiteral("dsGruplar");
    dsGruplar.AddField(QStringLiteral("ID"), ftInteger);
    dsGruplar.AddField(QStringLiteral("GRUP_KODU"), ftString);
    dsGruplar.AddField(QStringLiteral("GRUP_TURU"), ftWord);
    dsGruplar.AddField(QStringLiteral("GRUP_ADI"), ftString, 73);
    for (const char* ad : {"ENTEGRE", "CARPAN", "BOLEN"})
        dsGruplar.AddField(QString::fromLatin1(ad), ftInteger);
    for (const char* ad :
         {"MUHASEBE_KODU", "ALIS_HESABI", "ALIS_KDV_HES", "ALIS_IADE", "ALIS_ISKONTO", "SATIS_HESABI",
          "SATIS_KDV_HES", "SATIS_YDISI", "SATIS_IADE", "SATIS_IADE_KDV", "SATIS_ISKONTO", "SATILAN_MM"})
        dsGruplar.AddField(QString::fromLatin1(ad), ftString);
    dsGruplar.AddField(QStringLiteral("GENIS_ACIKLAMA"), ftMemo);
    dsGruplar.AddField(QStringLiteral("SATIS_YKASA"), ftString);
    soGruplar.SetDataSet(&dsGruplar);

    memGruplar.Name = QStringLiteral("memGruplar");
    memGruplar.AddField(QStringLiteral("Grup_Turu"), ftWord);
    memGruplar.AddField(QStringLiteral("Grup_Kodu"), ftString);
    memGruplar.AddField(QStringLiteral("Grup_Adi"), ftString, 73);
    memGruplar.DoldurmaTipi = mtdtHerZamanDoldur;
    // The handlers capture this, so the object must stay at one address for as long as its tables
    // can be filled.
    memGruplar.OnDoldur = [this](TvxMemData* s) { memGruplarDoldur(s); };

    memKasaHesaplari.Name = QStringLiteral("memKasaHesaplari");
    memKasaHesaplari.AddField(QStringLiteral("Kodu"), ftString, 40);
    memKasaHesaplari.AddField(QStringLiteral("Adi"), ftString, 100);
    memKasaHesaplari.DoldurmaTipi = mtdtHerZamanDoldur;
    memKasaHesaplari.OnDoldur = [this](TvxMemData* s) { memKasaHesaplariDoldur(s); };
    soKasaHesaplari.SetDataSet(&memKasaHesaplari);

    grKasaHesaplari.Name = QStringLiteral("grKasaHesaplari");
    grKasaHesaplari.DataSource = &soKasaHesaplari;
    // Has to name a field declared in memKasaHesaplari, as do the field names in the column list
    // below.
    grKasaHesaplari.KeyFieldNames = QStringLiteral("Kodu");
    grKasaHesaplari.Sutunlar = {
        {QStringLiteral("grKasaHesaplariKodu"), QStringLiteral("Kodu"), QStringLiteral("Kodu")},
        {QStringLiteral("grKasaHesaplariAdi"), QStringLiteral("Adi"), QStringLiteral("Adı")}};

    memStoklar.Name = QStringLiteral("memStoklar");
    memStoklar.AddField(QStringLiteral("STOKKOD"), ftString);
    memStoklar.AddField(QStringLiteral("ACIKLAMA"), ftString, 100);
    memStoklar.DoldurmaTipi = mtdtHerZamanDoldur;
    memStoklar.OnDoldur = [this](TvxMemData* s) { memStoklarDoldur(s); };
    dsStoklar.SetDataSet(&memStoklar);

    // The design passed in wins, and the default design is the fallback. If there is neither, or
    // it has no default database, dsSorgu is left without a database and the constructor still
    // succeeds.
    const TVeriTAsarimi* t = Tasarim ? Tasarim : VeriTasarimi::VarsayilanVeriTasarimi;
    if (t && t->GetDefaultDatabase()) dsSorgu.SetDatabase(t->GetDefaultDatabase());
    if (OrtakTransaction) dsSorgu.SetTransaction(OrtakTransaction);
}

TKavlorData::~TKavlorData() = default;

// Finds the name of a group from its type and code. The list is filled on first use and kept, so a
// group changed later is not seen until memGruplar is filled again; while GRUPLAR has no rows,
// each call tries to fill again. An unknown group and a list that could not be opened both give an
// empty string. A successful lookup also moves the current record of memGruplar.
QString TKavlorData::GrupAdi(const QString& Kod, TGrupTuru GrupTuru) {
    if (!memGruplar.Active() || memGruplar.IsEmpty()) memGruplar.Doldur();
    if (!memGruplar.Active()) return QString();
    // The values must stand in the order of the field names, type first and then code. Both are
    // needed because the code alone does not say which type of group is meant.
    if (!memGruplar.Locate(QStringLiteral("Grup_Turu;Grup_Kodu"),
                           VarArrayOf({Variant(int32_t(GrupTuru)), Variant(Kod)})))
        return QString();
    return memGruplar.FieldByName(QStringLiteral("Grup_Adi"))->AsString();
}

void TKavlorData::memGruplarDoldur(TvxMemData*) {
    if (memGruplar.Active()) memGruplar.Close();
    memGruplar.Open();
    TDisabledControls kapali(memGruplar);
    // vbGruplar is a member and may still be open from the last fill; closing it makes the Open
    // below read GRUPLAR anew.
    if (vbGruplar.Active()) vbGruplar.Close();
    vbGruplar.Open(QStringLiteral("GRUPLAR"), {});
    vbGruplar.First();
    while (!vbGruplar.Eof()) {
        memGruplar.Append();
        memGruplar.FieldByName(QStringLiteral("Grup_Turu"))
            ->SetAsInteger(vbGruplar.FieldByName2(QStringLiteral("GRUP_TURU"))->AsInteger());
        memGruplar.FieldByName(QStringLiteral("Grup_Adi"))
            ->SetAsString(vbGruplar.FieldByName2(QStringLiteral("GRUP_ADI"))->AsString());
        memGruplar.FieldByName(QStringLiteral("Grup_Kodu"))
            ->SetAsString(vbGruplar.FieldByName2(QStringLiteral("GRUP_KODU"))->AsString());
        memGruplar.Post();
        vbGruplar.Next();
    }
}

// Refills the cash account list only when the counter kept in fKasaSayaci shows a change. The test
// stands before anything is touched, so an unchanged list costs one query and leaves the table and
// its grid as they are.
void TKavlorData::memKasaHesaplariDoldur(TvxMemData*) {
    const TVeriTAsarimi* t = fTasarim ? fTasarim : VeriTasarimi::VarsayilanVeriTasarimi;
    fb::Database* db = t ? t->GetDefaultDatabase() : nullptr;
    // Without a database of our own to ask, the list is read every time.
    if (db && !OrtakIslemler::GenelNumaraDegistiMi(*db, 1, fKasaSayaci)) return;

    TDisabledControls kapali(memKasaHesaplari);
    // Unlike the scoped object above, this bracket has to be closed by hand, which is why
    // EndUpdate appears on both the normal and the failing path.
    grKasaHesaplari.BeginUpdate();
    try {
        // The records are cleared without closing the table, so the grid's data source stays open
        // during a refill. If reading fails after this, the old rows are gone and only those
        // appended so far remain.
        memKasaHesaplari.KayitlariTemizle();
        if (!memKasaHesaplari.Active()) memKasaHesaplari.Open();
        ZIZTablo kasa;
        kasa.Open(QStringLiteral("KASA"), {});
        kasa.FetchAll();
        for (kasa.First(); !kasa.Eof(); kasa.Next()) {
            memKasaHesaplari.Append();
            memKasaHesaplari.FieldByName(QStringLiteral("Kodu"))
                ->SetAsString(kasa.FieldByName(QStringLiteral("KASA_KODU"))->AsString());
            memKasaHesaplari.FieldByName(QStringLiteral("Adi"))
                ->SetAsString(kasa.FieldByName(QStringLiteral("KASA_ADI"))->AsString());
            memKasaHesaplari.Post();
        }
    } catch (...) {
        // The counter was taken before the read failed: the next request must read again.
        fKasaSayaci = -1;
        // Must come before the rethrow, or the grid would stay in its update state after a failed
        // read.
        grKasaHesaplari.EndUpdate();
        throw;
    }
    grKasaHesaplari.EndUpdate();
}

// Has no change counter, unlike the cash accounts: each call clears the list and reads all of STOK
// again.
void TKavlorData::memStoklarDoldur(TvxMemData*) {
    TDisabledControls kapali(memStoklar);
    memStoklar.KayitlariTemizle();
    if (!memStoklar.Active()) memStoklar.Open();
    ZIZTablo stok;
    // Has to be set before Open, which runs the query. PXW_TURK is Firebird's Turkish collation
    // for WIN1254 text, so names sort by the Turkish alphabet, with Ç after C and Ş after S. The
    // rows are appended in that order.
    stok.IlaveSQL().SetText(QStringLiteral("ORDER BY STOK_ADI COLLATE PXW_TURK"));
    stok.Open(QStringLiteral("STOK"), {QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI")});
    for (stok.First(); !stok.Eof(); stok.Next()) {
        memStoklar.Append();
        memStoklar.FieldByName(QStringLiteral("STOKKOD"))
            ->SetAsString(stok.FieldByName(QStringLiteral("STOK_KODU"))->AsString());
        memStoklar.FieldByName(QStringLiteral("ACIKLAMA"))
            ->SetAsString(stok.FieldByName(QStringLiteral("STOK_ADI"))->AsString());
        memStoklar.Post();
    }
}

// ---- the document store's files -------------------------------------------------------------

void TKavlorData::BlobaDosyaKaydetme(ZIZTablo& DataSet, const QString& DosyaAdi, const QString& BlobAlanAdi) {
    // Writes into the blob field of the table's current record. Nothing is posted here, so saving
    // the record is left to the caller.
    auto blob = DataSet.CreateBlobStream(DataSet.FieldByName(BlobAlanAdi), bmWrite);
    blob->seek(0);
    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        throw EKavDataHatasi(
            QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(DosyaAdi, dosya.errorString()));
    if (!Kopyala(dosya, *blob))
        throw EKavDataHatasi(
            QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(DosyaAdi, dosya.errorString()));
}

// Copies a stored document to the private temp folder and opens it. DosyaAdi is here the name of
// the field that holds the file name, not a file name as in BlobaDosyaKaydetme. Failures while
// copying end in messages to the user, but an error raised by the two statements before the try
// goes to the caller.
void TKavlorData::BlobDanDosyaOkuma(ZIZTablo& DataSet, const QString& BlobAlanAdi, const QString& DosyaAdi) {
    auto blob = DataSet.CreateBlobStream(DataSet.FieldByName(BlobAlanAdi), bmRead);
    // The stored name is data: only its last part is used, so no name can reach outside the folder.
    const QString ad =
        QFileInfo(DataSet.FieldByName(DosyaAdi)->AsString().trimmed().replace(u'\\', u'/')).fileName();
    // Stays empty until the copy is complete, and so tells the code after the try block whether
    // there is a file to open.
    QString yazilan;
    try {
        // A stored "C:\Belgeler\rapor.pdf" has become "rapor.pdf" by now. A name ending in a slash
        // leaves nothing, and ".." comes through fileName unchanged, so both are refused here.
        if (ad.isEmpty() || ad == QLatin1String("..")) throw EKavDataHatasi(QStringLiteral("Dosya adı yok."));
        const QString yol = os::privateTempFolder() + ad;
        blob->seek(0);
        // Written beside and put in place whole: the name never holds a part of this copy, and a
        // failed copy leaves nothing of ours to open.
        QSaveFile dosya(yol);
        // The order matters: commit is reached only after a full copy. If any step fails,
        // QSaveFile drops its temporary file when it goes out of scope, and a file already at that
        // path keeps its content.
        if (!dosya.open(QIODevice::WriteOnly) || !Kopyala(*blob, dosya) || !dosya.commit())
            throw EKavDataHatasi(dosya.errorString());
        yazilan = yol;
    } catch (const std::exception&) {
        // The exception's own text is not shown. As yazilan is still empty, the second message
        // below follows this one.
        MurvaDB::DuzMesaj(QStringLiteral("Dosya okunamadı/oluşturulamadı"));
    }
    // Only the file this copy wrote is opened, never an older one of the same name.
    if (!yazilan.isEmpty() && QFileInfo(yazilan).isFile())
        Cevirmeler::DosyaAc(yazilan, QString(), QString(), 1);
    else
        MurvaDB::DuzMesaj(QStringLiteral("dosya Açılamadı"));
}

} // namespace KavData
