/*
 * Backs up a Firebird database through the server's service and restores such a backup only after
 * the result has been checked. YedeklemeYap digests the tables before and after the service runs
 * and, when both agree, stores that digest in a side file next to the backup. GeriYukle reads the
 * side file back, restores into a new file, compares the tables with the digest and then replaces
 * the old database. ServisHatasi judges the raw output of both directions, so it must get the
 * lines before any translation. The remaining functions decide when to remind the user of a backup
 * and read or rewrite the port line of the server's configuration.
 */
#include "app/start/Yedekleme.h"

#include "core/db/VeritabaniDenetimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Services.h"
#include "platform/firebird/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <limits>

namespace Yedekleme {

// Year and firm code run together without a separator, so 2024 and "ABC" begin the name as
// "2024ABC_". The zero-padded time sorts by name in time order and stops at the minute: two calls
// for the same firm-year within one minute give the same file name.
QString YedekDosyaAdi(const QString& Klasor, int Yil, const QString& FirmaKodu, const QDateTime& Zaman) {
    return QDir(Klasor).filePath(QString::number(Yil) + FirmaKodu + QLatin1Char('_') +
                                 Zaman.toString(QStringLiteral("yyyy_MM_dd_HH_mm")) + QStringLiteral(".FBK"));
}

// The split is left to fb::ParseLocation, the same parser GeriYukle and the clean-up in
// YedeklemeYap use, so all of them read a connection text alike.
void SunucuVeYolAyir(const QString& VeritabaniAdi, QString& Sunucu, QString& Yol) {
    const fb::Location l = fb::ParseLocation(VeritabaniAdi);
    Sunucu = l.ServerAddress();
    Yol = l.Path;
}

namespace {

// One translation rule. Kelime is searched in a lowered line and must itself be lower case, or it
// can never match.
struct TAnahtar {
    const char* Kelime;
    const char16_t* Sonuc;
    // Sabit answers Sonuc alone; the other two put a piece of the line before it, which is why
    // their texts start with a space.
    enum { Sabit, SonrakiKelime, OncekiSayi } Tur;
};

// The first row found in the line wins, so order matters where one key begins another: "writing
// table constraints" must stand before "writing table ", and "writing trigger messages" before
// "writing trigger ". Otherwise "constraints" would be shown as a table's name. The trailing space
// in the singular keys keeps them from matching the plurals.
const TAnahtar Anahtarlar[] = {
    {"writing domains", u"Alan değişkenleri yazılıyor", TAnahtar::Sabit},
    {"writing domain ", u" alan değişkeni yazılıyor", TAnahtar::SonrakiKelime},
    {"writing shadow files", u"Gölge dosyalar yazılıyor", TAnahtar::Sabit},
    {"writing character sets", u"Karakter setleri yazılıyor", TAnahtar::Sabit},
    {"writing collations", u"Karşılaştırma bilgileri yazılıyor", TAnahtar::Sabit},
    {"writing functions", u"Fonksiyonlar yazılıyor", TAnahtar::Sabit},
    {"writing tables", u"Tablolar yazılıyor", TAnahtar::Sabit},
    {"writing table constraints", u"Tablo kısıtlamaları yazılıyor", TAnahtar::Sabit},
    {"writing table ", u" tablosu yazılıyor", TAnahtar::SonrakiKelime},
    {"writing column ", u" alanı yazılıyor", TAnahtar::SonrakiKelime},
    {"writing types", u"Veri tipleri yazılıyor", TAnahtar::Sabit},
    {"writing filters", u"Filtreler yazılıyor", TAnahtar::Sabit},
    {"writing id generators", u"Kimlik jenaratörleri yazılıyor", TAnahtar::Sabit},
    {"writing generator ", u" jenaratörü yazılıyor", TAnahtar::SonrakiKelime},
    {"writing stored procedures", u"Gömülü prosedürler yazılıyor", TAnahtar::Sabit},
    {"writing exceptions", u"İstisnalar yazılıyor", TAnahtar::Sabit},
    {"writing index ", u" indeksi yazılıyor", TAnahtar::SonrakiKelime},
    {"writing data for table ", u" tablosuna veriler yazılıyor", TAnahtar::SonrakiKelime},
    {"writing triggers", u"Tetikleyiciler yazılıyor", TAnahtar::Sabit},
    {"writing trigger messages", u"Tetikleyici mesajları yazılıyor", TAnahtar::Sabit},
    {"writing trigger ", u" tetikleyicisi yazılıyor", TAnahtar::SonrakiKelime},
    {"writing privilege for user ", u" kullanıcısı ayrıcalıkları yazılıyor", TAnahtar::SonrakiKelime},
    {"writing constraint ", u" kısıtlaması yazılıyor", TAnahtar::SonrakiKelime},
    {"writing referential constraints", u"Başvuru kısıtlamaları yazılıyor", TAnahtar::Sabit},
    {"writing check constraints", u"Kısıtlamaların sağlaması yazılıyor", TAnahtar::Sabit},
    {"writing sql roles", u"SQL rolleri yazılıyor", TAnahtar::Sabit},
    {"writing names mapping", u"İsim haritası yazılıyor", TAnahtar::Sabit},
    {"records written", u" adet kayıt yazıldı", TAnahtar::OncekiSayi},
    {"finishing. ", u" bayt boyutunda yedek dosya oluşturuldu.", TAnahtar::SonrakiKelime},
};

// Only a to z are raised; the rest of the word stays as the service wrote it.
QString AsciiBuyut(QString s) {
    // The distance between the two ASCII cases is 32: 'a' is 97, 'A' is 65.
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return s;
}

} // namespace

// Searches a lowered copy and also cuts the word from it, so names are raised again afterwards:
// "gbak: writing data for table FATURA" becomes "FATURA tablosuna veriler yazılıyor".
QString YedekSatiriCevir(const QString& Satir) {
    const QString kucuk = Satir.toLower();
    for (const TAnahtar& a : Anahtarlar) {
        const QString kelime = QString::fromLatin1(a.Kelime);
        const int yer = kucuk.indexOf(kelime);
        if (yer < 0) continue;
        const QString sonuc = QString::fromUtf16(a.Sonuc);
        if (a.Tur == TAnahtar::Sabit) return sonuc;
        if (a.Tur == TAnahtar::SonrakiKelime) {
            const int bas = yer + kelime.size();
            int son = kucuk.indexOf(QLatin1Char(' '), bas);
            // A name that ends the line has no space after it; the word then runs to the end.
            if (son < 0) son = kucuk.size();
            return AsciiBuyut(kucuk.mid(bas, son - bas)) + sonuc;
        }
        // The run of digits that ends two characters before the keyword.
        int son = yer - 2;
        // For "gbak: 125 records written" the keyword starts at 10, so son is 8, the last digit.
        // The loop stops with bas at 5, the space before the number, and mid(6, 3) gives "125".
        int bas = son;
        while (bas >= 0 && kucuk[bas].isDigit())
            --bas;
        return kucuk.mid(bas + 1, son - bas) + sonuc;
    }
    // A line without a known keyword is still shown, untranslated and in lower case.
    return kucuk;
}

// The version check comes first, so a changed data version asks for a backup whatever the reminder
// setting says. Mesaj is filled only together with Sor and may be null.
TYedeklemeKarari YedeklemeKontrolu(TDateTime SonYedek, int KayitliVersiyon, int ProgramVersiyonu,
                                   int GunSayisi, TDateTime Bugun, QString* Mesaj) {
    // A recorded version below 1 does not count as a difference; such a firm falls through to the
    // day count.
    if (KayitliVersiyon >= 1 && KayitliVersiyon != ProgramVersiyonu)
        return TYedeklemeKarari::YedekAlVeDevamEt;
    // Whole days are compared, not elapsed hours: 100.9 to 101.1 counts as one day. Without any
    // earlier backup the largest int stands in, which passes every interval and leads to the "more
    // than a month" text.
    const qint64 gun = SonYedek.isEmpty()
                           ? std::numeric_limits<int>::max()
                           : qint64(std::floor(Bugun.value)) - qint64(std::floor(SonYedek.value));
    // GunSayisi below 1 turns the reminder off. With 7, a backup 6 days old goes on and one 7 days
    // old asks. A last backup dated today or later gives less than 1 and does not ask.
    if (GunSayisi < 1 || gun < 1 || gun < GunSayisi) return TYedeklemeKarari::DevamEt;
    if (Mesaj)
        *Mesaj =
            gun < 31
                ? QString::number(gun) +
                      QStringLiteral(" gündür yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?")
                : QStringLiteral("Bir aydan uzun süredir yedek almamışsınız, şimdi yedekleme yapmak ister "
                                 "misiniz ?");
    return TYedeklemeKarari::Sor;
}

QString YedekOzetiDosyasi(const QString& YedekDosyasi) {
    return YedekDosyasi + QStringLiteral(".ozet");
}

// Tells only that the file exists; whether its content reads is found out by OzetiOku.
bool YedekOzetiVar(const QString& YedekDosyasi) {
    return QFileInfo::exists(YedekOzetiDosyasi(YedekDosyasi));
}

namespace {

using VeritabaniDenetimi::TTabloOzeti;

// Backups taken while other users keep changing the data, before the backup gives up.
constexpr int EnFazlaYedeklemeDenemesi = 3;
// Written into each record and demanded by OzetiOku. Changing it makes the records written before
// unreadable, and their backups are then refused by GeriYukle.
constexpr int OzetSurumu = 1;

// All tables as one moment shows them.
QList<TTabloOzeti> Ozetle(fb::Database& Db) {
    fb::Transaction tr(&Db);
    // "concurrency" is Firebird's snapshot isolation: the tables are read one after another, yet
    // commits made by others in between stay invisible. With read committed the digests could
    // belong to different moments and the comparison in YedeklemeYap would mean nothing.
    tr.TRParams = {QStringLiteral("read"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
    tr.StartTransaction();
    QList<TTabloOzeti> o = VeritabaniDenetimi::TabloOzetleri(Db, tr);
    tr.Commit();
    return o;
}

// Row counts are written as text because a JSON number read as a double is exact only up to 2^53.
// The digest is written as hex. OzetiOku expects exactly these forms.
bool OzetiYaz(const QString& Dosya, const QList<TTabloOzeti>& Ozet) {
    QJsonArray tablolar;
    for (const TTabloOzeti& t : Ozet)
        tablolar.append(QJsonObject{{QStringLiteral("ad"), t.Ad},
                                    {QStringLiteral("satir"), QString::number(t.Satir)},
                                    {QStringLiteral("ozet"), QString::fromLatin1(t.Ozet.toHex())}});
    const QJsonObject kok{{QStringLiteral("surum"), OzetSurumu}, {QStringLiteral("tablolar"), tablolar}};
    // QSaveFile writes to a temporary file and puts it in place on commit, which also fails if an
    // earlier write did. A half-written record therefore never appears under the final name.
    QSaveFile f(Dosya);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(kok).toJson());
    return f.commit();
}

// The record beside a backup; false with the reason when it is there but does not read.
bool OzetiOku(const QString& Dosya, QList<TTabloOzeti>& Ozet, QString* Hata) {
    // Every defect ends in the same message. It matters to the caller that a damaged record is an
    // error, not the same as having none: GeriYukle does not fall back to restoring without a
    // record.
    const auto bozuk = [&] {
        if (Hata) *Hata = QStringLiteral("Yedeğin özeti (%1) okunamadı; yedek denetlenemez.").arg(Dosya);
        return false;
    };
    QFile f(Dosya);
    // A record is a few lines per table: anything far larger is not one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 16 * 1024 * 1024) return bozuk();
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
    const QJsonObject kok = d.object();
    // A missing "surum" reads as 0 and so is refused like a wrong one.
    if (!d.isObject() || kok.value(QStringLiteral("surum")).toInt() != OzetSurumu ||
        !kok.value(QStringLiteral("tablolar")).isArray())
        return bozuk();
    // Ozet is filled row by row, so after a false it may hold some of the tables; use it only when
    // the result is true.
    Ozet.clear();
    for (const QJsonValue& v : kok.value(QStringLiteral("tablolar")).toArray()) {
        const QJsonObject o = v.toObject();
        TTabloOzeti t;
        t.Ad = o.value(QStringLiteral("ad")).toString();
        bool sayi = false;
        t.Satir = o.value(QStringLiteral("satir")).toString().toLongLong(&sayi);
        t.Ozet = QByteArray::fromHex(o.value(QStringLiteral("ozet")).toString().toLatin1());
        // One bad row refuses the whole record. The digest must be 32 bytes, that is 64 hex
        // digits; fromHex skips characters that are not hex, so the length is what reveals a
        // damaged one.
        if (t.Ad.isEmpty() || !sayi || t.Satir < 0 || t.Ozet.size() != 32) return bozuk();
        Ozet << t;
    }
    return true;
}

} // namespace

// Needs two connections to the same database: the service, which writes the backup, and an
// ordinary one, which digests the tables. SatirGeldi may be empty. Exceptions derived from
// std::exception do not leave this function; they become the text in Hata.
bool YedeklemeYap(const TYedeklemeIsi& Is, const std::function<void(const QString&)>& SatirGeldi,
                  QString* Hata) {
    fb::Services servis;
    QString yol;
    SunucuVeYolAyir(Is.VeritabaniAdi, servis.ServerName, yol);
    servis.UserName = Is.Kullanici;
    servis.Password = Is.Parola;
    const auto hata = [&](const QString& m) {
        if (Hata) *Hata = m;
        return false;
    };
    // An earlier record of the same name does not describe this backup.
    QFile::remove(YedekOzetiDosyasi(Is.YedekDosyasi));
    try {
        fb::Database db;
        db.DBName = Is.VeritabaniAdi;
        db.UserName = Is.Kullanici;
        db.Password = Is.Parola;
        db.Open();
        // The loop has no end condition of its own; each way out is a return. With the limit at 3,
        // a difference after the first or second run starts over with a fresh digest and writes
        // the same backup file again.
        for (int deneme = 1;; ++deneme) {
            // The backup holds one moment of the data; the record read before it describes that
            // moment when nothing changed until it ended.
            const QList<TTabloOzeti> once = Ozetle(db);
            // Kept per attempt and untranslated, since ServisHatasi looks for the service's
            // English words.
            QStringList satirlar;
            servis.Backup(yol, Is.YedekDosyasi, [&](const QString& satir) {
                satirlar << satir;
                if (SatirGeldi) SatirGeldi(YedekSatiriCevir(satir));
            });
            // The service reports some failures only in its output.
            if (const QString h = ServisHatasi(satirlar); !h.isEmpty())
                return hata(QStringLiteral("Yedekleme servisi hata bildirdi: %1").arg(h));
            // The backup's own moment lies between the two readings. If they are equal, the first
            // one serves as the record of the backup; if not, nobody can tell which state the file
            // holds.
            if (Ozetle(db) == once) {
                db.Close();
                if (!OzetiYaz(YedekOzetiDosyasi(Is.YedekDosyasi), once))
                    return hata(QStringLiteral("Yedeğin özeti %1 dosyasına yazılamadı; yedek denetlenemez.")
                                    .arg(YedekOzetiDosyasi(Is.YedekDosyasi)));
                return true;
            }
            if (deneme == EnFazlaYedeklemeDenemesi) {
                // The path belongs to the server's side, so the file is removed only when that
                // server is this machine; elsewhere the same path could name an unrelated local
                // file.
                if (fb::ParseLocation(Is.VeritabaniAdi).OnThisMachine()) QFile::remove(Is.YedekDosyasi);
                return hata(QStringLiteral("Yedekleme sürerken veriler %1 kez değişti; yedeğin neyi tuttuğu "
                                           "belirlenemedi. Diğer kullanıcılar çalışmayı bitirdiğinde yeniden "
                                           "deneyiniz.")
                                .arg(EnFazlaYedeklemeDenemesi));
            }
        }
    } catch (const std::exception& e) {
        return hata(QString::fromUtf8(e.what()));
    }
}

// Lines are tested in order and the first hit is returned trimmed. The word "error" counts only at
// the start of a line or right after "gbak:", so "gbak: writing data for table ERROR" is no
// failure while "gbak: ERROR: ..." is. The volume and "press return" texts are prompts that nobody
// can answer when the service runs.
QString ServisHatasi(const QStringList& Satirlar) {
    static const QRegularExpression hata(
        QStringLiteral("backup incomplete|next volume|done with volume|press return|unexpected end of "
                       "file|(^|gbak:\\s*)error\\b|^\\s*error:"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& s : Satirlar)
        if (hata.match(s).hasMatch()) return s.trimmed();
    return {};
}

namespace {

// Builds the connection text from the two parts the job keeps apart: "srv/3051" and "/data/a.fdb"
// give "srv/3051:/data/a.fdb"; an empty server leaves the bare path.
QString Baglanti(const TGeriYuklemeIsi& Is, const QString& Yol) {
    return Is.Sunucu.isEmpty() ? Yol : Is.Sunucu + QLatin1Char(':') + Yol;
}

// The caller owns the open connection. A failed Open throws, so a returned pointer is a usable
// one, and callers that can go on without the database must catch.
std::unique_ptr<fb::Database> Ac(const TGeriYuklemeIsi& Is, const QString& Yol) {
    auto db = std::make_unique<fb::Database>();
    db->DBName = Baglanti(Is, Yol);
    db->UserName = Is.Kullanici;
    db->Password = Is.Parola;
    db->Open();
    return db;
}

// A restored file that is not to be kept: removed, through the server when it is elsewhere (a
// restore that failed half-way may have left it shut down).
void Sil(const TGeriYuklemeIsi& Is, const QString& Yol, bool Yerel) {
    if (Yerel) {
        QFile::remove(Yol);
        return;
    }
    fb::Services servis;
    servis.ServerName = Is.Sunucu;
    servis.UserName = Is.Kullanici;
    servis.Password = Is.Parola;
    // The two steps are caught separately, so a refused Online, for instance on a database that is
    // not shut down, does not prevent the drop.
    try {
        servis.Online(Yol);
    } catch (const std::exception&) {
    }
    try {
        // Dropping needs an attachment, and a database that was left shut down may refuse it;
        // hence Online comes first.
        Ac(Is, Yol)->DropDatabase();
    } catch (const std::exception&) {
    }
}

// Tables of the record and of the restored database, side by side: the first difference.
QString OzetFarki(const QList<TTabloOzeti>& Beklenen, const QList<TTabloOzeti>& Bulunan) {
    QHash<QString, TTabloOzeti> bulunan;
    for (const TTabloOzeti& t : Bulunan)
        bulunan.insert(t.Ad, t);
    for (const TTabloOzeti& t : Beklenen) {
        const auto it = bulunan.constFind(t.Ad);
        if (it == bulunan.cend())
            return QStringLiteral("%1 tablosu yedekte vardı, geri yüklenen veritabanında yok.").arg(t.Ad);
        if (it->Satir != t.Satir)
            return QStringLiteral("%1 tablosunda %2 kayıt yedeklenmişti, %3 kayıt geri yüklendi.")
                .arg(t.Ad)
                .arg(t.Satir)
                .arg(it->Satir);
        if (it->Ozet != t.Ozet)
            return QStringLiteral("%1 tablosunun kayıtları yedeklenen kayıtlarla aynı değil (yedek dosyası "
                                  "bozulmuş).")
                .arg(t.Ad);
        bulunan.remove(t.Ad);
    }
    if (!bulunan.isEmpty())
        return QStringLiteral("%1 tablosu yedeklenmemişti, geri yüklenen veritabanında var.")
            .arg(bulunan.cbegin()->Ad);
    return {};
}

// The restore's output and the database it made agree: it ended as a whole restore does, no
// line tells of a failure, the data version reads and every table holds the rows of the backup's
// record (without a record, the rows the service reported).
QString SonucuDenetle(const TGeriYuklemeIsi& Is, const QString& Yol, const QStringList& Satirlar,
                      const std::optional<QList<TTabloOzeti>>& Ozet) {
    if (const QString h = ServisHatasi(Satirlar); !h.isEmpty())
        return QStringLiteral("Geri yükleme servisi hata bildirdi: %1").arg(h);
    // This is the closing line of a complete gbak restore; its absence shows a run that stopped
    // early even if no line speaks of an error.
    if (!Satirlar.join(QLatin1Char('\n'))
             .contains(QLatin1String("finishing, closing, and going home"), Qt::CaseInsensitive))
        return QStringLiteral("Geri yükleme sonuna kadar gitmedi; yedek dosyası eksik ya da bozuk.");
    static const QRegularExpression tablo(QStringLiteral("restoring data for table (.+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sayi(QStringLiteral("(\\d+) records restored"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Pairs of table and reported rows. A count line belongs to the table named last before it,
    // and a later count for the same table replaces the earlier one. A table without a count line
    // stays at 0 and must then be empty.
    QList<QPair<QString, qint64>> sayilar;
    for (const QString& s : Satirlar) {
        if (const auto m = tablo.match(s); m.hasMatch())
            sayilar.append({m.captured(1).trimmed(), 0});
        else if (const auto n = sayi.match(s); n.hasMatch() && !sayilar.isEmpty())
            sayilar.last().second = n.captured(1).toLongLong();
    }
    try {
        auto db = Ac(Is, Yol);
        QString fark;
        {
            // The inner block ends the transaction before the connection is closed; tr refers to
            // db and must not outlive it.
            fb::Transaction tr(db.get());
            tr.TRParams = fb::Transaction::ReadParams();
            tr.StartTransaction();
            // A file can restore without trouble and still be some other program's database; it is
            // turned away before any table is compared.
            if (!VeritabaniDenetimi::VeriSurumuOkunur(*db, tr))
                return QStringLiteral(
                    "Yedek dosyası programın bir veritabanına ait değil (veri sürümü okunamadı).");
            if (Ozet) {
                fark = OzetFarki(*Ozet, VeritabaniDenetimi::TabloOzetleri(*db, tr));
            } else {
                // Without a record only the counts the service printed can be checked, so altered
                // contents with the right number of rows are not noticed here.
                for (const auto& [ad, beklenen] : sayilar) {
                    const qint64 bulunan = VeritabaniDenetimi::SatirSayisi(*db, tr, ad);
                    if (bulunan != beklenen) {
                        fark = QStringLiteral("%1 tablosunda %2 kayıt olmalıydı, %3 kayıt geri yüklendi.")
                                   .arg(ad)
                                   .arg(beklenen)
                                   .arg(bulunan);
                        break;
                    }
                }
            }
            tr.Commit();
        }
        db->Close();
        return fark;
    } catch (const std::exception& e) {
        return QStringLiteral("Geri yüklenen veritabanı açılamadı: %1").arg(QString::fromUtf8(e.what()));
    }
}

// Others attached to the database that is to be replaced.
qint64 BaskaBaglantilar(const TGeriYuklemeIsi& Is) {
    auto db = Ac(Is, Is.Veritabani);
    const qint64 n = VeritabaniDenetimi::BaskaBaglantiSayisi(*db);
    db->Close();
    return n;
}

} // namespace

// Runs in fixed stages: check the backup and its record, restore into a stamped new file, verify
// it, then replace. Nothing touches the old database before the new file has passed SonucuDenetle.
// How it is replaced depends on yerel: renaming files here, or a second restore through the
// server.
bool GeriYukle(const TGeriYuklemeIsi& Is, const std::function<void(const QString&)>& SatirGeldi,
               QString* Hata) {
    const auto hata = [&](const QString& m) {
        if (Hata) *Hata = m;
        return false;
    };
    const fb::Location yer = fb::ParseLocation(Baglanti(Is, Is.Veritabani));
    // An explicit SunucuUzakta overrules the address. A server under a local address can still
    // keep its files out of reach, and the renames further down would then fail.
    const bool yerel = Is.SunucuUzakta ? !*Is.SunucuUzakta : yer.IsLocal() || yer.OnThisMachine();
    // Only a local backup file can be examined ahead; for a remote one the service itself has to
    // report a missing or empty file.
    if (yerel) {
        const QFileInfo yedek(Is.YedekDosyasi);
        if (!yedek.isFile()) return hata(QStringLiteral("Yedek dosyası bulunamadı: %1").arg(Is.YedekDosyasi));
        if (yedek.size() == 0) return hata(QStringLiteral("Yedek dosyası boş: %1").arg(Is.YedekDosyasi));
    }
    // Stays unset when the user accepted a restore without a record, and SonucuDenetle then uses
    // the service's counts. A record that exists but does not read stops the restore even with
    // OzetsizGeriYukle.
    std::optional<QList<TTabloOzeti>> ozet;
    if (YedekOzetiVar(Is.YedekDosyasi)) {
        QList<TTabloOzeti> o;
        QString h;
        if (!OzetiOku(YedekOzetiDosyasi(Is.YedekDosyasi), o, &h)) return hata(h);
        ozet = o;
    } else if (!Is.OzetsizGeriYukle) {
        return hata(QStringLiteral("Yedeğin özeti (%1) bulunamadı; geri yüklenen veritabanı yedekle "
                                   "karşılaştırılamaz.")
                        .arg(YedekOzetiDosyasi(Is.YedekDosyasi)));
    }
    fb::Services servis;
    servis.ServerName = Is.Sunucu;
    servis.UserName = Is.Kullanici;
    servis.Password = Is.Parola;
    const QString damga = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    // The new file lies in the same folder as the old one, so putting it in place later is a plain
    // rename within one file system. The stamp down to the millisecond keeps it apart from
    // leftovers of other runs.
    const QString yeni = Is.Veritabani + QLatin1Char('.') + damga + QStringLiteral(".yeni");
    if (!fb::MakeDatabaseFolder(Baglanti(Is, yeni)))
        return hata(QStringLiteral("Veritabanının klasörü oluşturulamadı: %1").arg(Is.Veritabani));

    // Restores the backup into Hedef and checks it; the reason of a failure, else empty.
    const auto geriYukle = [&](const QString& Hedef, bool Degistir) -> QString {
        QStringList satirlar;
        try {
            servis.Restore(Is.YedekDosyasi, Hedef, Degistir, 0, [&](const QString& s) {
                satirlar << s;
                if (SatirGeldi) SatirGeldi(s);
            });
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return SonucuDenetle(Is, Hedef, satirlar, ozet);
    };
    if (const QString h = geriYukle(yeni, false); !h.isEmpty()) {
        Sil(Is, yeni, yerel);
        return hata(h);
    }

    // False for a remote server as well, where the path says nothing about files on this machine.
    const bool varMi = yerel && QFileInfo::exists(Is.Veritabani);
    if (!yerel) {
        // The server's files cannot be moved from here: the checked backup is restored once more,
        // over the old database, when nobody works in it; should that fail, the checked copy stays
        // beside it.
        qint64 baskalari = 0;
        try {
            baskalari = BaskaBaglantilar(Is);
        } catch (const std::exception&) {
            // Not there yet (or not a database): the restore creates or replaces it.
        }
        // Replacing a database others work in would cut them off, so it is refused and the checked
        // copy is dropped again.
        if (baskalari > 0) {
            Sil(Is, yeni, false);
            return hata(QStringLiteral("%1 kullanımda (%2 bağlantı); geri yükleme için herkesin "
                                       "veritabanından çıkması gerekir.")
                            .arg(Is.Veritabani)
                            .arg(baskalari));
        }
        // From here on the old database may already be overwritten, so on failure the checked copy
        // is not removed and its path is given in the message.
        if (const QString h = geriYukle(Is.Veritabani, true); !h.isEmpty())
            return hata(QStringLiteral("%1\nDenetlenmiş kopya: %2").arg(h, yeni));
        Sil(Is, yeni, false);
        return true;
    }
    const QString eski = Is.Veritabani + QLatin1Char('.') + damga + QStringLiteral(".eski");
    if (varMi) {
        try {
            // Taken offline before the rename so that no connection goes on writing to the file
            // while it changes its name.
            servis.Shutdown(Is.Veritabani);
        } catch (const std::exception& e) {
            Sil(Is, yeni, true);
            return hata(QString::fromUtf8(e.what()));
        }
        // QFile::rename does not overwrite an existing file, so the old database has to leave its
        // name before the new one can take it. If it cannot, it is brought online again and the
        // new file is removed.
        if (!QFile::rename(Is.Veritabani, eski)) {
            try {
                servis.Online(Is.Veritabani);
            } catch (const std::exception&) {
            }
            Sil(Is, yeni, true);
            return hata(QStringLiteral("%1 yerinden alınamadı; klasörün izinlerini denetleyiniz.")
                            .arg(Is.Veritabani));
        }
    }
    if (!QFile::rename(yeni, Is.Veritabani)) {
        // Undo in reverse order: the old file must have its name back before Online can find it
        // there.
        if (varMi && QFile::rename(eski, Is.Veritabani)) {
            try {
                servis.Online(Is.Veritabani);
            } catch (const std::exception&) {
            }
        }
        Sil(Is, yeni, true);
        return hata(QStringLiteral("Geri yüklenen veritabanı %1 yerine konamadı.").arg(Is.Veritabani));
    }
    // The old file is deleted last, once the new one stands under the final name; until then it is
    // the way back.
    if (varMi) QFile::remove(eski);
    return true;
}

namespace {
// Shared by the reader and the writer, so both settle on the same line. The "=" keeps out remarks
// that merely mention the setting; a leading "#" does not matter.
bool PortSatiriMi(const QString& s) {
    const QString k = s.toLower();
    return k.contains(QLatin1String("remoteserviceport")) && k.contains(QLatin1Char('='));
}
} // namespace

// The pattern and toInt are both needed to pass: "12+3" fits the pattern but does not convert, and
// a number too large for an int fails the same way. "-5" is a number and gets the second message
// instead. Ret may be null and is left alone on success.
int PortDegeri(const QString& Metin, QString* Ret) {
    const QString t = Metin.trimmed();
    static const QRegularExpression sayi(QStringLiteral("^[0-9+-]+$"));
    bool ok = false;
    const int port = t.toInt(&ok);
    if (!sayi.match(t).hasMatch() || !ok) {
        if (Ret) *Ret = QStringLiteral("Girdiğiniz port değeri geçerli bir sayı değil.");
        return 0;
    }
    if (port <= 0) {
        if (Ret) *Ret = QStringLiteral("Girdiğiniz port değeri 0'dan yüksek olmalı.");
        return 0;
    }
    return port;
}

int UzakServisPortuOku(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return 3050;
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString s = in.readLine();
        if (!PortSatiriMi(s)) continue;
        // Dropping "#" lets a commented line give its value: "#RemoteServicePort = 3060" splits
        // into the name and " 3060", which is trimmed to 3060. With nothing after the "=" only one
        // part remains and the default 3050 is returned.
        s.remove(QLatin1Char('#'));
        QStringList p = s.split(QLatin1Char('='), Qt::SkipEmptyParts);
        for (QString& x : p)
            x = x.trimmed();
        p.removeAll(QString());
        bool ok = false;
        const int port = p.size() > 1 ? p[1].toInt(&ok) : 0;
        return ok ? port : 3050;
    }
    return 3050;
}

// Changes an existing file only; it neither creates one nor appends the setting. When no line
// matches, the result is false and the file is not written.
bool UzakServisPortuYaz(const QString& Dosya, int Port) {
    if (Port <= 0 || !QFile::exists(Dosya)) return false;
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    bool bulundu = false;
    for (QString& s : satirlar)
        if (PortSatiriMi(s)) {
            // The whole line is replaced, which drops a leading "#" and anything that followed the
            // old value. The search ends here, so later lines of the same name stay as they are.
            s = QStringLiteral("RemoteServicePort = %1").arg(Port);
            bulundu = true;
            break;
        }
    if (!bulundu) return false;
    QSaveFile yeni(Dosya);
    if (!yeni.open(QIODevice::WriteOnly)) return false;
    // Splitting and joining at the same character keeps the other lines and a final line break,
    // which survives as an empty last element.
    yeni.write(satirlar.join(QLatin1Char('\n')).toUtf8());
    return yeni.commit();
}

} // namespace Yedekleme
