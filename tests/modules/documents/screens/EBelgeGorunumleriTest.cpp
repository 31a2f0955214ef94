// The XML view of a stored e-document on a real firm-year: the row found by its UUID in either
// case, the view file written with its style sheet and opened, a new inbox row marked read and a
// transferred one left as it was; nothing opened for a missing row or an empty text.
#include "modules/documents/screens/EBelgeGorunumleri.h"

#include "tests/modules/documents/BelgeOrtami.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <unistd.h>

using namespace BelgeTest;

namespace {

const QString U1 = QStringLiteral("6c2e3d4f-5a6b-4c7d-8e9f-00aa11bb22c1");
const QString U2 = QStringLiteral("6C2E3D4F-5A6B-4C7D-8E9F-00AA11BB22C2");
const QString U3 = QStringLiteral("6c2e3d4f-5a6b-4c7d-8e9f-00aa11bb22c3");
const QString U4 = QStringLiteral("6c2e3d4f-5a6b-4c7d-8e9f-00aa11bb22c4");

// Takes the files the desktop would open.
class TDosyaAdresiAlici : public QObject {
    Q_OBJECT
public:
    explicit TDosyaAdresiAlici(QStringList& Liste) : fListe(Liste) {}
public slots:
    void Ac(const QUrl& Adres) { fListe << Adres.toLocalFile(); }

private:
    QStringList& fListe;
};

class EBelgeGorunumuTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Temizle();
        Gorunumler.Veritabani = [this] { return &Db(); };
        Gorunumler.Ac = [this](const QString& Dosya) {
            Acilan << Dosya;
            return true;
        };
    }
    void TearDown() override {
        Temizle();
        TBelgeTesti::TearDown();
    }
    void Temizle() {
        Calistir(
            Db(),
            {"DELETE FROM EFATURA WHERE UUID STARTING WITH '6c2e3d4f' OR UUID STARTING WITH '6C2E3D4F'"});
    }
    // A row of that structure and reading state, its text an invoice without attachments.
    int Satir(const QString& UUID, int Yapi, int Durum, bool Metinli = true) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO EFATURA (FATURA_YAPISI, FATURA_TURU, UUID, FATURA_DURUMU, XML) "
                                 "VALUES (%1, 0, '%2', %3, %4)")
                      .arg(Yapi)
                      .arg(UUID, Durum < 0 ? QStringLiteral("NULL") : QString::number(Durum),
                           Metinli ? QStringLiteral("'<Invoice xmlns=\"urn:oasis:names:specification:ubl:"
                                                    "schema:xsd:Invoice-2\"><ID>A1</ID></Invoice>'")
                                   : QStringLiteral("''"))});
        return Deger(Db(), QStringLiteral("SELECT MAX(ID) FROM EFATURA WHERE UUID = '%1'").arg(UUID)).toInt();
    }
    QString OkumaDurumu(int ID) {
        return Deger(Db(),
                     QStringLiteral("SELECT COALESCE(FATURA_DURUMU, -1) FROM EFATURA WHERE ID = %1").arg(ID));
    }
    bool Goster(const QString& UUID) {
        return OrtakIslemler::FaturaXMLGoster(Db(), UUID, false, Gorunumler.Ac, Klasor.path());
    }

    TEntegratorGorunumleri Gorunumler;
    QStringList Acilan;
    QTemporaryDir Klasor;
};

} // namespace

TEST_F(EBelgeGorunumuTest, GorunumAcilirYeniSatirOkunurOlur) {
    struct TDurum {
        const char* Ad;
        QString Kayitli, Istenen; // the UUID as stored and as asked for
        int Yapi, Durum;
        bool Metinli;
        bool Gosterilir;
        QString Sonra; // FATURA_DURUMU afterwards (-1: null)
    };
    const std::vector<TDurum> durumlar = {
        {"yeni gelen", U1, U1.toUpper(), 3, 1, true, true, QStringLiteral("0")},
        {"büyük harfli indirilmiş", U2, U2.toLower() + QStringLiteral("  "), 3, 1, true, true,
         QStringLiteral("0")},
        {"aktarılmış gelen", U3, U3, 3, 2, true, true, QStringLiteral("2")},
        {"giden", U4, U4, 2, -1, true, true, QStringLiteral("-1")},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        Acilan.clear();
        const int id = Satir(d.Kayitli, d.Yapi, d.Durum, d.Metinli);
        EXPECT_EQ(Goster(d.Istenen), d.Gosterilir);
        EXPECT_EQ(OkumaDurumu(id), d.Sonra);
        const QString dosya = QDir(Klasor.path()).filePath(QStringLiteral("EFATURA_ID%1.xml").arg(id));
        ASSERT_EQ(Acilan, QStringList{dosya});
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            f.readAll().startsWith("<?xml-stylesheet type=\"text/xsl\" href=\"general.xslt\"?>\n<Invoice "));
        EXPECT_TRUE(QFile::exists(QDir(Klasor.path()).filePath(QStringLiteral("general.xslt"))));
    }

    // Nothing to show: no row, an empty text, an empty UUID; nothing opened, nothing marked.
    Acilan.clear();
    Temizle();
    const int bos = Satir(U1, 3, 1, false);
    EXPECT_FALSE(Goster(U1));
    EXPECT_EQ(OkumaDurumu(bos), QStringLiteral("1"));
    EXPECT_FALSE(Goster(U3));
    EXPECT_FALSE(Goster(QString()));
    EXPECT_TRUE(Acilan.isEmpty());

    // The installed view opens in the user's private temporary folder.
    Temizle();
    const int gelen = Satir(U1, 3, 1);
    // Without an opener of its own it renders the view in process and shows it in a viewer that
    // runs no scripts; the view's folder is gone afterwards.
    QTemporaryDir tmp;
    const QByteArray eskiTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    Gorunumler.Ac = nullptr;
    EBelgeGorunumleriAyarla(&Gorunumler);
    EXPECT_TRUE(EBelgeGorunumleri()->FaturaXMLGoster(U1, false));
    EBelgeGorunumleriAyarla(nullptr);
    if (eskiTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", eskiTmp);
    QTextBrowser* tarayici = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"EFaturaGorunumu" && w->isVisible()) tarayici = w->findChild<QTextBrowser*>();
    ASSERT_NE(tarayici, nullptr);
    EXPECT_FALSE(tarayici->toPlainText().trimmed().isEmpty());
    tarayici->window()->close();
    QDirIterator kalan(tmp.path(), {QStringLiteral("EFATURA_ID*")}, QDir::Files,
                       QDirIterator::Subdirectories);
    EXPECT_FALSE(kalan.hasNext()) << "no view file left behind";
    EXPECT_EQ(OkumaDurumu(gelen), QStringLiteral("0"));
}

#include "EBelgeGorunumleriTest.moc"
