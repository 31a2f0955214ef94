/*
 * Fetches the central bank's daily exchange rates, stores them in KURLAR and answers rate look-ups
 * from that table. A look-up for a date without rows first downloads a bulletin on a worker
 * thread, going back day by day past days that have none, and stores it under the date asked for.
 * Storing runs under a turn shared between workstations and in one transaction, so a date's rates
 * go in together or not at all. A process-wide, mutex-guarded set remembers the dates already
 * tried, which keeps repeated look-ups from going to the network again. Amounts are fixed-point
 * Currency values; zero stands for no rate.
 */
#include "modules/documents/DovizKurlari.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikIslemDurumu.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/KayitSirasi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/net/HttpClient.h"
#include "platform/os/SettingsStore.h"
#include "platform/xml/XmlReader.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace OrtakIslemler {

namespace {

constexpr int KurKilitAlani = 3000; // the turn of storing rates

// Text of the first child element with this name, empty when there is none. The content libxml2
// returns belongs to the caller, so it is copied into the QString before it is freed.
QString ElemanMetni(xmlNode* Ust, const char* Ad) {
    for (xmlNode* n = Ust->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, BAD_CAST Ad) != 0) continue;
        xmlChar* m = xmlNodeGetContent(n);
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(m));
        xmlFree(m);
        return s;
    }
    return QString();
}

// An absent attribute comes back as null from xmlGetProp and becomes an empty string, so callers
// cannot tell it from an empty one.
QString Nitelik(xmlNode* n, const char* Ad) {
    xmlChar* m = xmlGetProp(n, BAD_CAST Ad);
    if (!m) return QString();
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(m));
    xmlFree(m);
    return s;
}

// A blank value is a zero rate, not an error, as a bulletin may leave a rate out. Text that is not
// a number raises, which rejects the whole bulletin before anything is stored. "1,234.5678" loses
// its comma and is read as 1234.5678.
Currency KurMetni(const QString& Kod, const char* Alan, QString Metin) {
    Metin = Metin.trimmed();
    if (Metin.isEmpty()) return Currency();
    Metin.remove(u','); // thousands separator
    const std::optional<Currency> c = Currency::tryParse(Metin, u'.');
    if (!c)
        throw EKurBulteniHatali(
            QStringLiteral("Merkez Bankası kur dosyasında %1 dövizinin %2 değeri (\"%3\") "
                           "sayı değil; kurlar kaydedilmedi.")
                .arg(Kod, QString::fromLatin1(Alan), Metin));
    return *c;
}

// Falls back to the digits alone when the text is more than a number: "100 X" gives 100. The minus
// sign is collected too, so that "-5 X" becomes -5 and is refused instead of passing as 5. Zero
// means no usable unit: unreadable text or a value outside 1 to 65535.
uint16_t BirimMetni(QString Metin) {
    Metin = Metin.trimmed();
    bool ok = false;
    int v = Metin.toInt(&ok);
    if (!ok) {
        QString rakam;
        for (QChar c : Metin)
            if (c.isDigit() || c == u'-') rakam += c;
        v = rakam.toInt(&ok);
    }
    return ok && v > 0 && v <= 65535 ? uint16_t(v) : uint16_t(0);
}

// Guards AlinanTarihler; hold it for every access to that set.
QMutex& AlinanlarKilidi() {
    static QMutex m;
    return m;
}
QSet<QString>& AlinanTarihler() {
    static QSet<QString> s;
    return s;
}
// The key joins the address of the database object to the ISO date, so the same date is tracked
// separately for two databases open side by side.
QString TarihAnahtari(fb::Database& Db, const QDate& Tarih) {
    return QString::number(quintptr(&Db)) + u'|' + Tarih.toString(Qt::ISODate);
}

// Negative means not set by the program; SistemKurCinsi then reads the setting instead. Atomic
// because rates may be looked up on another thread.
std::atomic<int> gSistemKurCinsi{-1};

} // namespace

// Turns the raw XML into a bulletin or raises EKurBulteniHatali; there is no partial result. The
// root element's name is checked because a server may answer with well-formed XML that is
// something else.
TMerkezBankasiBulteni MerkezBankasiBulteniOku(const QByteArray& Metin) {
    xml::DocPtr doc;
    try {
        doc = xml::ReadDocument(Metin, {.MaxBytes = 4 * 1024 * 1024});
    } catch (const xml::XmlError& e) {
        throw EKurBulteniHatali(
            QStringLiteral("Merkez Bankası kur dosyası okunamadı; kurlar kaydedilmedi: %1").arg(e.message()));
    }
    xmlNode* kok = xmlDocGetRootElement(doc.get());
    if (!kok || xmlStrcmp(kok->name, BAD_CAST "Tarih_Date") != 0)
        throw EKurBulteniHatali(
            QStringLiteral("Gelen dosya Merkez Bankası kur dosyası değil; kurlar kaydedilmedi."));
    TMerkezBankasiBulteni b;
    const QString sorguTarihi = Nitelik(kok, "Date");
    b.Tarih = QDate::fromString(Nitelik(kok, "Tarih").trimmed(), QStringLiteral("dd.MM.yyyy"));
    // The Date attribute is the fallback and has the month first: 03/05/2024 there is the same day
    // as 05.03.2024 in Tarih. A bulletin without a readable date is refused, since its date may be
    // stored as YAYIM_TARIHI.
    if (!b.Tarih.isValid()) b.Tarih = QDate::fromString(sorguTarihi.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!b.Tarih.isValid())
        throw EKurBulteniHatali(
            QStringLiteral("Merkez Bankası kur dosyasının tarihi okunamadı; kurlar kaydedilmedi."));
    b.BultenNo = Nitelik(kok, "Bulten_No");
    for (xmlNode* n = kok->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, BAD_CAST "Currency") != 0) continue;
        TMerkezBankasiDovizBilgisi d;
        d.Kod = Nitelik(n, "Kod").trimmed();
        if (d.Kod.isEmpty()) continue; // a currency without a code has nowhere to go
        d.SorguTarihi = sorguTarihi;
        d.DovizAdi = ElemanMetni(n, "Isim").trimmed();
        // Names left empty in the bulletin are filled with the code, so the description stored
        // later is not blank.
        if (d.DovizAdi.isEmpty()) d.DovizAdi = d.Kod;
        d.DovizAdi_Ingilizce = Nitelik(n, "CurrencyCode").trimmed();
        if (d.DovizAdi_Ingilizce.isEmpty()) d.DovizAdi_Ingilizce = d.Kod;
        d.Birim = BirimMetni(ElemanMetni(n, "Unit"));
        d.Alis = KurMetni(d.Kod, "ForexBuying", ElemanMetni(n, "ForexBuying"));
        d.Satis = KurMetni(d.Kod, "ForexSelling", ElemanMetni(n, "ForexSelling"));
        d.EfektifAlis = KurMetni(d.Kod, "BanknoteBuying", ElemanMetni(n, "BanknoteBuying"));
        d.EfektifSatis = KurMetni(d.Kod, "BanknoteSelling", ElemanMetni(n, "BanknoteSelling"));
        b.Dovizler << d;
    }
    return b;
}

// A stored address that is missing or only blanks gives way to the default one.
QString MerkezBankasiAdresiOku(const os::SettingsStore& Depo) {
    const std::optional<QString> s =
        Depo.readString(Kitaplik::OturumAyarlariAnahtari(), QString::fromUtf16(MerkezBankasiAdresiDegeri));
    return s && !s->trimmed().isEmpty() ? s->trimmed() : QString::fromUtf16(MerkezBankasiVarsayilanAdres);
}

TKurSunucusu& KurSunucusu() {
    static TKurSunucusu s;
    return s;
}

// Builds the address of one day's file, with a slash added to the base only when it lacks one. For
// 5 March 2024 the part after the base is kurlar/202403/05032024.xml.
QByteArray TMerkezBankasiDovizKurlari::GunAdresi(const QString& TemelAdres, const QDate& Gun) {
    QString adres = TemelAdres.trimmed();
    if (!adres.endsWith(u'/')) adres += u'/';
    return (adres + QStringLiteral("kurlar/") + Gun.toString(QStringLiteral("yyyyMM")) + u'/' +
            Gun.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"))
        .toUtf8();
}

// One request for one day. Each failure becomes a result code with its text in fHataMetni, and
// fBulten is replaced only once a reply has been read in full.
TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::GunuAl(const QDate& Gun) {
    ++fDenemeSayisi;
    net::HttpRequest r;
    r.Url = GunAdresi(fSunucu.TemelAdres, Gun);
    // Connecting may take at most 10 seconds even when the whole attempt is allowed longer: 30000
    // gives 10000 here. The lower bound of 1 keeps a zero or negative setting from reaching the
    // request.
    r.ConnectTimeoutMs = std::max(1, std::min(10000, fSunucu.DenemeSuresiMs));
    r.TimeoutMs = std::max(1, fSunucu.DenemeSuresiMs);
    r.MaxReplyBytes = 4 * 1024 * 1024;
    r.CaFile = fSunucu.CaDosyasi;
    r.Headers << "Accept: application/xml, text/xml";
    net::HttpReply cevap;
    try {
        cevap = net::Send(r);
    } catch (const net::HttpError& e) {
        fHataMetni = e.message();
        switch (e.failure()) {
        case net::HttpFailure::HostNotFound:
        case net::HttpFailure::Refused:
            return dssInternetYok;
        default:
            return dssDigerHata;
        }
    }
    // Status 404 means no bulletin was published for that day. It is kept apart from other errors
    // because it is the one result on which Al goes back a day.
    if (cevap.Status == 404) {
        fHataMetni = QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !");
        return dssSayfaBulunamadi;
    }
    if (cevap.Status != 200) {
        fHataMetni = QStringLiteral("Merkez Bankası sunucusu %1 yanıtını verdi.").arg(cevap.Status);
        return dssDigerHata;
    }
    try {
        fBulten = MerkezBankasiBulteniOku(cevap.Body);
    } catch (const EKurBulteniHatali& e) {
        fHataMetni = e.message();
        return dssDigerHata;
    }
    return dssBasarili;
}

// Starts at the day before Tarih and steps back while a day has no bulletin. The first try is not
// counted as a step back: with 20, up to 21 days are asked for, Tarih - 1 to Tarih - 21. Any other
// failure ends the search at once, as an earlier day would not cure it.
TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::Al(const QDate& Tarih, int KacGunOnceyeKadarDonulecek,
                                                         const std::atomic<bool>* Iptal) {
    fDenemeSayisi = 0;
    fHataMetni.clear();
    QDate gun = Tarih.addDays(-1);
    for (int sayac = 0;; ++sayac) {
        // Cancelling is noticed between requests only; one already under way runs until its reply
        // or time-out.
        if (Iptal && Iptal->load()) {
            fHataMetni = QStringLiteral("Döviz kurlarının indirilmesi iptal edildi.");
            return dssDigerHata;
        }
        const TMerkezBankasiSorguSonucu s = GunuAl(gun);
        if (s != dssSayfaBulunamadi || sayac >= KacGunOnceyeKadarDonulecek) return s;
        gun = gun.addDays(-1);
    }
}

// An index out of range gives an empty record, so callers need no bounds check.
TMerkezBankasiDovizBilgisi TMerkezBankasiDovizKurlari::Doviz(int Index) const {
    if (Index < 0 || Index >= fBulten.Dovizler.size()) return {};
    return fBulten.Dovizler[Index];
}

TMerkezBankasiDovizBilgisi TMerkezBankasiDovizKurlari::Doviz(const QString& DovizKodu) const {
    const QString kod = DovizKodu.toUpper();
    for (const TMerkezBankasiDovizBilgisi& d : fBulten.Dovizler)
        if (d.Kod.toUpper() == kod) return d;
    return {};
}

// Hook asked during a download whether to go on; returning false gives the wait up. While it is
// empty a download cannot be cancelled.
std::function<bool()>& KurIndirmeDevamEtsin() {
    static std::function<bool()> f;
    return f;
}

// Runs Al on a worker thread while the caller waits. The worker uses its own copy of the reader,
// which is copied back only when it finishes; after a wait given up, Okuyucu is as it was.
TMerkezBankasiSorguSonucu KurlariArkaPlandaAl(TMerkezBankasiDovizKurlari& Okuyucu, const QDate& Tarih,
                                              int KacGunOnceyeKadarDonulecek) {
    struct Is {
        explicit Is(const TMerkezBankasiDovizKurlari& O) : Okuyucu(O) {}
        TMerkezBankasiDovizKurlari Okuyucu;
        std::atomic<bool> Iptal{false};
    };
    // Held by both the caller and the thread, so the reader and the cancel flag outlive this call
    // when the wait is given up first.
    auto is = std::make_shared<Is>(Okuyucu);
    std::promise<TMerkezBankasiSorguSonucu> vaat;
    std::future<TMerkezBankasiSorguSonucu> sonuc = vaat.get_future();
    // Owns its share of the work: a wait given up leaves the thread to end by its time-out.
    std::thread([is, Tarih, KacGunOnceyeKadarDonulecek, vaat = std::move(vaat)]() mutable {
        vaat.set_value(is->Okuyucu.Al(Tarih, KacGunOnceyeKadarDonulecek, &is->Iptal));
    }).detach();
    // The progress bar belongs to the main thread; a look-up on another thread just waits.
    const bool anaIs =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (anaIs) {
        // Locked, so that the bar's cancel shows; the caller waits for the rates anyway.
        Kitaplik::IslemDurumuBaslat(1, true, true, 0);
        Kitaplik::IslemDurumuMetni(QStringLiteral("Günlük kurlar indiriliyor..."));
    }
    const std::function<bool()>& devam = KurIndirmeDevamEtsin();
    // Waits in slices of 50 ms so that the progress bar keeps moving and the hook is asked
    // regularly.
    while (sonuc.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (anaIs) Kitaplik::IslemDurumuIlerlet(true, QString(), -2);
        if (devam && !devam()) {
            is->Iptal = true;
            if (anaIs) Kitaplik::IslemDurumuBitir();
            return dssDigerHata;
        }
    }
    if (anaIs) Kitaplik::IslemDurumuBitir();
    const TMerkezBankasiSorguSonucu s = sonuc.get();
    // Must come after get(): the worker sets its result as its last step, so its reader is no
    // longer being written.
    Okuyucu = is->Okuyucu;
    return s;
}

// Writes the bulletin under Tarih, which may be later than the bulletin's own date: a Monday can
// be filled from Friday's file. Currencies already stored have their bank rates overwritten, while
// the OZEL columns stay untouched. An empty bulletin returns before the turn is asked for.
void KurlariKaydet(fb::Database& Db, const QDate& Tarih, const TMerkezBankasiBulteni& Bulten,
                   bool YayimTarihiYaz, int BeklemeSuresiMs) {
    if (Bulten.Dovizler.isEmpty()) return;
    TKayitSirasi sira(Db, BeklemeSuresiMs);
    try {
        // The turn is taken before the transaction starts, so the currencies read below include
        // what the previous holder committed.
        sira.SeriSirasiAl(KurKilitAlani);
    } catch (const EBelgeMesgul&) {
        throw EBelgeMesgul(
            QStringLiteral("Döviz kurları başka bir iş istasyonunda kaydedilmektedir. Bekleme süresi "
                           "doldu; kurlar kaydedilmedi. Bir süre sonra yeniden deneyiniz."));
    }
    fb::Transaction tr(&Db);
    KayitIslemiBaslat(tr, BeklemeSuresiMs);
    try {
        // The currencies the date holds already, read once: a new day is only inserted, and only
        // a day stored before is updated row by row.
        QSet<QString> mevcut;
        {
            fb::Statement q(&Db, &tr);
            q.SetSQL(QStringLiteral("SELECT DOVIZ_CINSI FROM KURLAR WHERE TARIH = :TARIH"));
            q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
            q.ExecQuery();
            for (; !q.Eof(); q.Next())
                mevcut.insert(q.Fields(0)->AsString());
            q.Close();
        }
        // Each statement is made at the first currency that needs it and reused for the rest, so a
        // date with only new rows never prepares the update.
        std::unique_ptr<fb::Statement> guncelle, ekle;
        for (const TMerkezBankasiDovizBilgisi& d : Bulten.Dovizler) {
            // The same shortened code serves the look-up, the parameter and the later insert into
            // mevcut; using the full one in any of them would let a stored currency look new.
            const QString kod = d.Kod.left(3);
            std::unique_ptr<fb::Statement>& st = mevcut.contains(kod) ? guncelle : ekle;
            if (!st) {
                st = std::make_unique<fb::Statement>(&Db, &tr);
                // st is a reference to one of the two pointers, so comparing addresses tells which
                // statement is to be built.
                if (&st == &guncelle) {
                    QString sql = QStringLiteral(
                        "UPDATE KURLAR SET DOVIZ_CINSI_ACIKLAMA = :ACIKLAMA, TCMB_DOVIZ_ALIS = :A, "
                        "TCMB_DOVIZ_SATIS = :S, TCMB_EFEKTIF_ALIS = :EA, TCMB_EFEKTIF_SATIS = :ES, YIL = "
                        ":YIL");
                    if (YayimTarihiYaz) sql += QStringLiteral(", YAYIM_TARIHI = :YAYIM");
                    st->SetSQL(sql + QStringLiteral(" WHERE TARIH = :TARIH AND DOVIZ_CINSI = :CINSI"));
                } else {
                    st->SetSQL(QStringLiteral(
                        "INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, "
                        "TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS) VALUES "
                        "(:TARIH, "
                        ":YAYIM, :YIL, :CINSI, :ACIKLAMA, :A, :S, :EA, :ES)"));
                }
            }
            st->ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
            st->ParamByName(QStringLiteral("CINSI"))->SetAsString(kod);
            st->ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(d.DovizAdi.left(15));
            st->ParamByName(QStringLiteral("YIL"))->SetAsInteger(Tarih.year());
            st->ParamByName(QStringLiteral("A"))->SetAsCurrency(d.Alis);
            st->ParamByName(QStringLiteral("S"))->SetAsCurrency(d.Satis);
            st->ParamByName(QStringLiteral("EA"))->SetAsCurrency(d.EfektifAlis);
            st->ParamByName(QStringLiteral("ES"))->SetAsCurrency(d.EfektifSatis);
            // The update carries this parameter only with YayimTarihiYaz, so without it a stored
            // publication date is kept. The insert always has it and then stores null.
            if (fb::Param* y = st->ParamByName(QStringLiteral("YAYIM"))) {
                if (YayimTarihiYaz)
                    y->SetAsDate(TDateTime::fromQDate(Bulten.Tarih));
                else
                    y->Clear();
            }
            st->ExecQuery();
            // A currency the bulletin names twice is then updated.
            mevcut.insert(kod);
        }
        tr.Commit();
    } catch (...) {
        // The check covers an error that arrives when the transaction is no longer open; a
        // rollback then would hide the original error.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
    // Released only after the commit, so that the next workstation finds these rows and updates
    // them instead of inserting them again.
    sira.Birak();
}

// Maps rate type 0 to 9 to its KURLAR column, for example 1 to TCMB_DOVIZ_SATIS. The name is
// pasted into the SQL of DovizKuruBul, so it must come from this fixed table; any other type gives
// an empty string.
QString KurTuruAlani(int KurTuru) {
    static const char* const Alanlar[10] = {
        "TCMB_DOVIZ_ALIS", "TCMB_DOVIZ_SATIS", "TCMB_EFEKTIF_ALIS", "TCMB_EFEKTIF_SATIS", "OZEL1_ALIS",
        "OZEL1_SATIS",     "OZEL2_ALIS",       "OZEL2_SATIS",       "OZEL3_ALIS",         "OZEL3_SATIS"};
    return KurTuru >= 0 && KurTuru <= 9 ? QString::fromLatin1(Alanlar[KurTuru]) : QString();
}

// Must keep the order of KurTuruAlani, as both are indexed by the same rate type.
QString KurTuruMetni(int KurTuru) {
    static const char16_t* const Metinler[10] = {
        u"TCMB Döviz Alış", u"TCMB Döviz Satış", u"TCMB Efektif Alış", u"TCMB Efektif Satış",
        u"Özel Kur 1 Alış", u"Özel Kur 1 Satış", u"Özel Kur 2 Alış",   u"Özel Kur 2 Satış",
        u"Özel Kur 3 Alış", u"Özel Kur 3 Satış"};
    return KurTuru >= 0 && KurTuru <= 9 ? QString::fromUtf16(Metinler[KurTuru]) : QString();
}

// A negative value hands the choice back to the stored setting.
void SistemKurCinsiAyarla(int KurTuru) {
    gSistemKurCinsi = KurTuru;
}

// A type set by the program wins over setting 23, which is read on each call and not cached. An
// empty setting or a failed read gives 0, the bank's buying rate.
int SistemKurCinsi() {
    const int k = gSistemKurCinsi;
    if (k >= 0) return k;
    try {
        Variant v;
        AyarDegeriOku(23, v);
        return v.isNullOrEmpty() ? 0 : v.toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// True as soon as the date has a row of any currency, so it does not tell whether a particular
// currency is there.
bool KurVarMi(fb::Database& Db, const QDate& Tarih) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM KURLAR WHERE TARIH = :pTarih"));
    q.ParamByName(QStringLiteral("pTarih"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ExecQuery();
    const bool var = !q.Eof();
    q.Close();
    tr.Commit();
    return var;
}

// Lets dates already tried be downloaded again in the same run.
void AlinanKurTarihleriniUnut() {
    QMutexLocker l(&AlinanlarKilidi());
    AlinanTarihler().clear();
}

// Downloads and stores the rates of a date at most once per run and database. Future and invalid
// dates are ignored. A failed download returns quietly, but an error while storing goes on to the
// caller.
void MerkezBankasiKurlariniAl(fb::Database& Db, const QDate& Tarih) {
    if (!Tarih.isValid() || Tarih > QDate::currentDate()) return;
    const QString anahtar = TarihAnahtari(Db, Tarih);
    {
        QMutexLocker l(&AlinanlarKilidi());
        if (AlinanTarihler().contains(anahtar)) return;
        // Marked before the download, so a failed attempt counts as well and later look-ups do not
        // wait for the network again. The lock covers only the set and is free during the
        // download.
        AlinanTarihler().insert(anahtar);
    }
    TMerkezBankasiDovizKurlari okuyucu;
    if (KurlariArkaPlandaAl(okuyucu, Tarih, 20) != dssBasarili) return;
    KurlariKaydet(Db, Tarih, okuyucu.Bulten(), true);
}

namespace {

bool YerelPara(const QString& Kod) {
    return Kod.isEmpty() || Kod == QLatin1String("TL");
}

// The rate read, then once more after a fetch when it equals Tekrar.
Currency OkuGerekirseAl(fb::Database& Db, const QString& Kod, int Tur, const QDate& Tarih, int64_t Tekrar) {
    Currency k = DovizKuruBul(Db, Kod, Tur, Tarih);
    if (k.raw() != Tekrar * Currency::Scale) return k;
    MerkezBankasiKurlariniAl(Db, Tarih);
    return DovizKuruBul(Db, Kod, Tur, Tarih);
}

} // namespace

// Local money, including an empty code, has the rate 1. Zero comes back for an unknown rate type,
// a missing row or a null column.
Currency DovizKuruBul(fb::Database& Db, const QString& DovizKodu, int KurTuru, const QDate& Tarih) {
    if (YerelPara(DovizKodu)) return Currency::fromRaw(Currency::Scale);
    // Done before the reading transaction opens, so that it starts after the fetched rows are
    // committed.
    if (!KurVarMi(Db, Tarih)) MerkezBankasiKurlariniAl(Db, Tarih);
    const QString alan = KurTuruAlani(KurTuru);
    if (alan.isEmpty()) return Currency();
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // The oldest row wins when an earlier version stored a date's currency twice.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM KURLAR WHERE TARIH = :pTarih AND DOVIZ_CINSI = :pCinsi "
                            "ORDER BY ID")
                 .arg(alan));
    q.ParamByName(QStringLiteral("pTarih"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ParamByName(QStringLiteral("pCinsi"))->SetAsString(DovizKodu);
    q.ExecQuery();
    const Currency k = q.Eof() || q.Fields(0)->IsNull() ? Currency() : q.Fields(0)->AsCurrency();
    q.Close();
    tr.Commit();
    return k;
}

// The customer's own rate type counts only for a loaded record (Kodu filled). Type 10 or a
// negative one defers to the system's: 3 stays 3, 10 becomes SistemKurCinsi().
int CariKurTuru(const Kitaplik::TCariKaydi& Cari) {
    if (!Cari.Kodu.isEmpty() && Cari.DOVIZ_KURU != 10 && Cari.DOVIZ_KURU >= 0) return Cari.DOVIZ_KURU;
    return SistemKurCinsi();
}

Currency CariDovizKuru(fb::Database& Db, const QString& DovizKodu, const Kitaplik::TCariKaydi& Cari,
                       const QDate& Tarih) {
    if (DovizKodu == QLatin1String("TL")) return Currency::fromRaw(Currency::Scale);
    return OkuGerekirseAl(Db, DovizKodu, CariKurTuru(Cari), Tarih, 0);
}

Currency DovizKuruTureGore(fb::Database& Db, const QString& DovizKodu, int KurTuru, const QDate& Tarih) {
    if (DovizKodu == QLatin1String("TL")) return Currency::fromRaw(Currency::Scale);
    return OkuGerekirseAl(Db, DovizKodu, KurTuru, Tarih, 0);
}

Currency DovizKuruVarsayilan(fb::Database& Db, const QString& DovizKodu, const QDate& Tarih) {
    if (DovizKodu == QLatin1String("TL")) return Currency::fromRaw(Currency::Scale);
    const int tur = SistemKurCinsi();
    Currency k = OkuGerekirseAl(Db, DovizKodu, tur, Tarih, 0);
    // OkuGerekirseAl has handled a zero rate; a stored -1 also asks for a fetch and another read.
    if (k.raw() == -Currency::Scale) {
        MerkezBankasiKurlariniAl(Db, Tarih);
        k = DovizKuruBul(Db, DovizKodu, tur, Tarih);
    }
    return k;
}

// Zero for an unknown customer or one whose currency is 0. Unlike CariDovizKuru it reads the
// customer itself, and it fetches again on a stored -1, not on zero.
Currency CariDovizKuruBul(fb::Database& Db, const QString& CariKodu, const QDate& Tarih) {
    int kurTuru = -1, dovizCinsi = 0;
    {
        // The block ends this transaction before the rates are looked up, as that may wait for a
        // download and open a writing transaction.
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&Db, &tr);
        q.SetSQL(QStringLiteral("SELECT KODU, DOVIZ_KURU, DOVIZ_CINSI FROM CARI WHERE KODU = :pKodu"));
        q.ParamByName(QStringLiteral("pKodu"))->SetAsString(CariKodu);
        q.ExecQuery();
        if (!q.Eof()) {
            kurTuru = q.Fields(1)->IsNull() ? -1 : q.Fields(1)->AsInteger();
            dovizCinsi = q.Fields(2)->IsNull() ? 0 : q.Fields(2)->AsInteger();
        }
        q.Close();
        tr.Commit();
    }
    if (dovizCinsi == 0) return Currency();
    // The same rule as in CariKurTuru, with a null column already turned into -1.
    const int tur = kurTuru >= 0 && kurTuru != 10 ? kurTuru : SistemKurCinsi();
    const QString kod = ::DovizKoduMetni(dovizCinsi);
    if (!KurVarMi(Db, Tarih)) MerkezBankasiKurlariniAl(Db, Tarih);
    return OkuGerekirseAl(Db, kod, tur, Tarih, -1);
}

// Each step feeds the next: setting 82 gives the currency number (0 when empty), the number its
// code, and the code the rate of the system's type.
void RaporDovizBilgisiAl(fb::Database& Db, TRaporDovizBilgisi& Bilgi, const QDate& Tarih) {
    Variant v;
    AyarDegeriOku(82, v);
    Bilgi.DovizKodu = v.isNullOrEmpty() ? 0 : v.toInt();
    Bilgi.DovizAdi = ::DovizKoduMetni(Bilgi.DovizKodu);
    Bilgi.Kur = DovizKuruVarsayilan(Db, Bilgi.DovizAdi, Tarih);
}

// Every failure is swallowed, so rates are filled in where possible and the caller is not stopped.
// New rows get no publication date here.
void KurlariYoksaIndirKaydet(fb::Database& Db, const QDate& Tarih) {
    try {
        if (!Db.Connected() || !Tarih.isValid() || Tarih > QDate::currentDate()) return;
        if (KurVarMi(Db, Tarih)) return;
        TMerkezBankasiDovizKurlari okuyucu;
        if (KurlariArkaPlandaAl(okuyucu, Tarih, 20) != dssBasarili) return;
        // Another workstation may have stored the date meanwhile; the rows then are only updated.
        KurlariKaydet(Db, Tarih, okuyucu.Bulten(), false);
        // Marked only after the rates are stored, unlike in MerkezBankasiKurlariniAl, so a failure
        // here leaves a later look-up free to try the date.
        QMutexLocker l(&AlinanlarKilidi());
        AlinanTarihler().insert(TarihAnahtari(Db, Tarih));
    } catch (const std::exception&) {
        // the start goes on without the day's rates
    }
}

} // namespace OrtakIslemler
