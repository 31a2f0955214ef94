// The application-server back-end against a fake server on 127.0.0.1.
#include "RestSahteSunucu.h"

#include "core/db/SunucuFonksiyonlari.h"
#include "core/db/VeriKatmani.h"
#include "core/db/VxRestConnection.h"
#include "core/db/VxRestDataSet.h"
#include "core/db/VxRestVeriPaketi.h"
#include "core/lib/Sifreleyici.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/StringList.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace VxRestVeriPaketi;

namespace {

// The smallest reply that counts as an accepted handshake. The "basarili" flag is what matters: a
// reply without it is refused.
QJsonObject tamam() {
    return QJsonObject{{QStringLiteral("basarili"), true}};
}

// The rows a query answers with, as the server sends them.
TPaket ornekPaket() {
    TPaket p;
    // The column order matters, because the tests on applied changes read values by position: 0 is
    // ID, 1 is ADI and 2 is TUTAR.
    p.Sutunlar = {{QStringLiteral("ID"), ftLargeint},
                  {QStringLiteral("ADI"), ftWideString, 40},
                  {QStringLiteral("TUTAR"), ftCurrency},
                  {QStringLiteral("TARIH"), ftDateTime},
                  {QStringLiteral("AKTIF"), ftBoolean}};
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. If any step on
    // the way passed it through a double, it would arrive as 9007199254740992 and the comparison
    // would fail.
    p.Satirlar.push_back({Variant::fromInt64(9007199254740993LL), QStringLiteral("Şeker İçecek"),
                          Currency::fromRaw(1234567),
                          DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0), true});
    // The second row covers what the first cannot: null text, a null date, a negative amount and a
    // false flag.
    p.Satirlar.push_back(
        {Variant::fromInt64(2), Variant::null(), Currency::fromRaw(-5000), Variant::null(), false});
    return p;
}

// Builds a reply in the order the client has to undo it: the packet becomes a document, the
// document a byte stream in the chosen format, and the stream a text payload, compressed on
// request. Format and compression must match what the data set asked for, since the reply itself
// names neither.
QJsonObject veriYaniti(const TPaket& p, TRestDataSetBicimi bicim, bool sikistir) {
    // No "hata" at all: a success.
    return QJsonObject{
        {QStringLiteral("data"), YukYaz(AkisYaz(PaketBelgesi(p, QStringLiteral("T")), bicim), sikistir)}};
}

QJsonObject hataYaniti(const QString& m) {
    return QJsonObject{{QStringLiteral("hata"), true}, {QStringLiteral("hataMesaji"), m}};
}

// Wires a data set to a connection and the connection to a fake server that already accepts the
// handshake. A test then only adds the replies it needs, and replaces the handshake reply when it
// wants a refusal.
class RestTest : public ::testing::Test {
protected:
    void SetUp() override {
        baglanti.Host = QStringLiteral("127.0.0.1");
        baglanti.Port = sunucu.Port();
        baglanti.SetDatabaseID(7);
        // Both limits are in milliseconds. They keep a test from hanging when no answer comes, yet
        // are long for a server on the same machine.
        baglanti.BaglantiZamanAsimi = 2000;
        baglanti.IstekZamanAsimi = 5000;
        sunucu.Yanit(QStringLiteral("Provizyon"), tamam());
        ds.SetRestConnection(&baglanti);
    }
    // The SQL text the server got, unscrambled.
    static QString gelenSQL(const TRestSahteSunucu::TIstek& i) {
        // The scrambled text sits at position 1 of the request's parameters. The result is read as
        // Latin-1, which is exact for ASCII statements such as the ones compared here. A Turkish
        // letter would differ: byte 0xDE is 'Ş' in the Turkish code page but 'Þ' in Latin-1.
        return QString::fromLatin1(Sifreleyici::SifreCoz(i.Parametreler.at(1).toString().toLatin1()));
    }

    // Declaration order matters: members are destroyed in reverse, so the data set goes first,
    // then the connection it points at, and the server last.
    TRestSahteSunucu sunucu;
    TvxRestConnection baglanti;
    TvxRestDataSet ds;
};

// Runs the call and returns the text of the Exception it throws, so a test can compare whole
// messages in one line. Anything that is not an Exception passes through and fails the test.
template <typename F> QString hataMetni(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    // A marker no real message equals. A call that unexpectedly succeeds then fails the comparison
    // instead of looking like an error with empty text.
    return QStringLiteral("<hata yok>");
}

// A port that takes connections (the kernel completes them) but never answers.
class TDurgunSunucu {
public:
    // No accept is ever called. The backlog of 8 lets the kernel finish the connections, so a
    // client connects at once and then waits for a reply in vain.
    TDurgunSunucu() {
        fSoket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so the port is 0 and the kernel picks a free one. Tests running side
        // by side do not collide on a fixed number.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fSoket, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fSoket, 8);
        // The chosen port is known only after the bind, so it is read back from the socket and
        // turned from network to host byte order.
        socklen_t n = sizeof a;
        ::getsockname(fSoket, reinterpret_cast<sockaddr*>(&a), &n);
        fPort = ntohs(a.sin_port);
    }
    ~TDurgunSunucu() { ::close(fSoket); }
    int Port() const { return fPort; }

private:
    int fSoket = -1;
    int fPort = 0;
};

} // namespace

TEST_F(RestTest, HandshakeAnswers) {
    // Open makes one handshake request, whose path carries the database ID set by the fixture.
    EXPECT_TRUE(baglanti.Open());
    ASSERT_EQ(sunucu.Istekler(QStringLiteral("Provizyon")).size(), 1u);
    EXPECT_EQ(sunucu.Istekler(QStringLiteral("Provizyon"))[0].Yol, QStringList{QStringLiteral("7")});
    // Every read of Connected asks again.
    EXPECT_TRUE(baglanti.Connected());
    EXPECT_EQ(sunucu.Istekler(QStringLiteral("Provizyon")).size(), 2u);

    sunucu.Yanit(QStringLiteral("Provizyon"),
                 QJsonObject{{QStringLiteral("basarili"), false},
                             {QStringLiteral("hataMesaji"), QStringLiteral("Lisans süresi dolmuş")}});
    EXPECT_EQ(hataMetni([&] { baglanti.Provizyon(); }),
              QStringLiteral("Sunucu aşağıdaki yanıtı döndürdü:\r\n\r\nLisans süresi dolmuş"));
    // No "basarili": refused, with an empty server text.
    sunucu.Yanit(QStringLiteral("Provizyon"), QJsonObject{{QStringLiteral("hata"), false}});
    EXPECT_EQ(hataMetni([&] { baglanti.Provizyon(); }),
              QStringLiteral("Sunucu aşağıdaki yanıtı döndürdü:\r\n\r\n"));
    // No reply object is no handshake.
    sunucu.Yanit(QStringLiteral("Provizyon"), QJsonValue(QJsonValue::Undefined));
    // Here there is no server text to quote, so the message is the general one. Open and Provizyon
    // raise it, while Connected turns the same failure into a plain false.
    EXPECT_EQ(hataMetni([&] { baglanti.Provizyon(); }), QStringLiteral("Sunucu yanıt vermiyor."));
    EXPECT_EQ(hataMetni([&] { baglanti.Open(); }), QStringLiteral("Sunucu yanıt vermiyor."));
    EXPECT_FALSE(baglanti.Connected());
}

// A failed handshake says why: the server's refusal of the log-in, or that nobody answered.
TEST_F(RestTest, FailedHandshakeKeepsTheCause) {
    // Both statuses are reported as a refused log-in, with the cause on a second line after the
    // general message.
    for (int durum : {401, 403}) {
        sunucu.Durum(durum);
        EXPECT_EQ(
            hataMetni([&] { baglanti.Open(); }),
            QStringLiteral(
                "Sunucu yanıt vermiyor.\r\nUygulama sunucusu kullanıcı adını veya parolayı kabul etmedi."))
            << durum;
    }
    // Any text for a status outside the log-in pair has to carry the number, since it is the only
    // clue the user gets.
    sunucu.Durum(500);
    EXPECT_EQ(hataMetni([&] { baglanti.Open(); }),
              QStringLiteral("Sunucu yanıt vermiyor.\r\nUygulama sunucusu isteği kabul etmedi (HTTP 500)."));
    sunucu.Durdur();
    const QString m = hataMetni([&] { baglanti.Open(); });
    // Only the beginning is compared, because the bracket that follows holds further detail that
    // this test does not fix.
    EXPECT_TRUE(
        m.startsWith(QStringLiteral("Sunucu yanıt vermiyor.\r\nUygulama sunucusuna bağlanılamadı: Sunucu "
                                    "bağlantıyı reddetti ya da kesti (")))
        << m.toStdString();
    EXPECT_FALSE(baglanti.Connected());
}

// A user name and password never travel over plain http: nothing is sent, and the text names no secret.
TEST_F(RestTest, CredentialsAreNeverSentOverPlainHttp) {
    baglanti.UserName = QStringLiteral("muhasebe");
    baglanti.Password = QStringLiteral("gizli-parola-123");
    const QString m = hataMetni([&] { baglanti.Open(); });
    EXPECT_TRUE(m.contains(QStringLiteral("şifrelenmemiş (http) bağlantıyla gönderilmez")))
        << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("gizli-parola")));
    TStringList l;
    // A call that skips Open is held to the same rule. It raises the bare refusal, without the
    // "Sunucu yanıt vermiyor." line that Open puts in front.
    EXPECT_EQ(
        hataMetni([&] { baglanti.GetTableNames(&l, false); }),
        QStringLiteral("Kullanıcı adı ve parola şifrelenmemiş (http) bağlantıyla gönderilmez; sunucuya https "
                       "ile bağlanın."));
    // The error text alone would not prove that nothing left the machine; the empty request lists
    // on the server do.
    EXPECT_TRUE(sunucu.Istekler(QStringLiteral("Provizyon")).empty());
    EXPECT_TRUE(sunucu.Istekler(QStringLiteral("TabloIsimleri")).empty());
}

TEST_F(RestTest, TableNames) {
    sunucu.Yanit(
        QStringLiteral("TabloIsimleri"),
        QJsonObject{
            {QStringLiteral("data"),
             QJsonObject{{QStringLiteral("tablolar"),
                          QJsonArray{QJsonObject{{QStringLiteral("tablo"), QStringLiteral("CARI")}},
                                     QJsonObject{{QStringLiteral("tablo"), QStringLiteral("STOK")}}}}}}});
    TStringList l;
    ASSERT_TRUE(baglanti.GetTableNames(&l, true));
    // With true as the second argument the names come back numbered from 0, and the flag follows
    // the database ID in the request path.
    EXPECT_EQ(l.items(), (QStringList{QStringLiteral("0. CARI"), QStringLiteral("1. STOK")}));
    EXPECT_EQ(sunucu.Istekler(QStringLiteral("TabloIsimleri")).back().Yol,
              (QStringList{QStringLiteral("7"), QStringLiteral("true")}));
    // Without a list to fill, the call returns false and does not crash.
    EXPECT_FALSE(baglanti.GetTableNames(nullptr, false));

    // Replies that give no list: False, no message.
    const QJsonValue bos[] = {
        QJsonValue(QJsonValue::Undefined),
        hataYaniti(QStringLiteral("yok")),
        QJsonObject{{QStringLiteral("hata"), false}},
        QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("tablo"), 1}}}},
    };
    // The last reply has a "data" object but holds "tablo" where the list "tablolar" is expected,
    // so a well-formed reply of the wrong shape also counts as no list.
    for (const QJsonValue& y : bos) {
        sunucu.Yanit(QStringLiteral("TabloIsimleri"), y);
        TStringList k;
        EXPECT_FALSE(baglanti.GetTableNames(&k, false));
        EXPECT_EQ(k.Count(), 0);
    }
}

// Sends the same query in four transfer formats and checks both directions: what the server
// received and what the data set holds afterwards. JSON is the one format sent uncompressed, so
// both payload paths are covered.
TEST_F(RestTest, QueryWithTypedParametersFillsRows) {
    struct TDurum {
        TRestDataSetBicimi bicim;
        bool sikistir;
    };
    for (const TDurum d :
         {TDurum{rdbBinary, true}, TDurum{rdbJSON, false}, TDurum{rdbBelvoran, true}, TDurum{rdbXML, true}}) {
        SCOPED_TRACE(int(d.bicim));
        // Each format gets its own server, so the request counts below start from zero. The shared
        // connection is moved to the new port.
        TRestSahteSunucu s;
        s.Yanit(QStringLiteral("Provizyon"), tamam());
        s.Yanit(QStringLiteral("SorguCalistir"), [&](const TRestSahteSunucu::TIstek&) {
            return veriYaniti(ornekPaket(), d.bicim, d.sikistir);
        });
        baglanti.Port = s.Port();
        TvxRestDataSet q;
        q.SetRestConnection(&baglanti);
        q.AktarimOzellikleri().Bicim = d.bicim;
        q.AktarimOzellikleri().Sikistirma = d.sikistir;
        q.SetSQL(QStringLiteral("SELECT * FROM CARI WHERE ADI = :ADI"));
        // T, B, G, I, L and N do not occur in the SQL text. Asking for them by name adds them,
        // which lets one query carry a parameter of each type.
        q.ParamByName(QStringLiteral("T"))
            ->SetAsDateTime(DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0));
        q.ParamByName(QStringLiteral("B"))->SetAsBoolean(true);
        q.ParamByName(QStringLiteral("G"))
            ->SetAsGUID(QUuid(QStringLiteral("{8F2C1D3E-0A4B-4C5D-9E6F-112233445566}")));
        q.ParamByName(QStringLiteral("I"))->SetAsInteger(42);
        q.ParamByName(QStringLiteral("L"))->SetAsLargeInt(9007199254740993LL);
        q.ParamByName(QStringLiteral("ADI"))->SetAsString(QStringLiteral("Şeker"));
        q.ParamByName(QStringLiteral("N"))->SetValue(Variant::null());
        // A null value says nothing about its type, so the type is set by hand. The parameter is
        // then sent as type 24 with an empty string as its value.
        q.ParamByName(QStringLiteral("N"))->DataType = ftWideString;
        static_cast<TDataSet&>(q).SetActive(true); // the base's open is the data set's own

        const auto istekler = s.Istekler(QStringLiteral("SorguCalistir"));
        ASSERT_EQ(istekler.size(), 2u);
        // Field definitions first (metadata only, one row), then the rows.
        EXPECT_EQ(gelenSQL(istekler[0]),
                  QStringLiteral("Select first 1 * from (SELECT * FROM CARI WHERE ADI = :ADI\n)"));
        // Position 3 is the row limit: 1 for the field definitions here, 0 for the real fetch
        // below. The newline before the closing bracket in the wrapped text comes from the SQL
        // text itself, which ends in one.
        EXPECT_EQ(istekler[0].Parametreler.at(3).toInt(), 1);
        EXPECT_EQ(gelenSQL(istekler[1]), QStringLiteral("SELECT * FROM CARI WHERE ADI = :ADI\n"));
        const QJsonArray a = istekler[1].Parametreler;
        EXPECT_EQ(a.at(0).toInt(), 7);
        EXPECT_EQ(a.at(3).toInt(), 0);
        EXPECT_EQ(a.at(4).toInt(), int(d.bicim));
        EXPECT_EQ(a.at(5).toBool(), d.sikistir);
        EXPECT_EQ(a.at(6).toInt(), int(omOpen));
        // The SQL text travels in the Turkish 8-bit code page, scrambled.
        EXPECT_TRUE(a.at(1).toString().startsWith(QStringLiteral("$C%\x01")));
        // The raw bytes are searched instead of parsed JSON, so the exact digits of the large
        // number, the date format and the key order are all checked.
        const QByteArray govde = istekler[1].Govde;
        for (const char* parca :
             {R"({"Parametre":"T","VeriTipi":11,"Deger":"2024-01-31T13:45:00.000Z"})",
              R"({"Parametre":"B","VeriTipi":5,"Deger":true})",
              R"({"Parametre":"G","VeriTipi":35,"Deger":"{8F2C1D3E-0A4B-4C5D-9E6F-112233445566}"})",
              R"({"Parametre":"I","VeriTipi":3,"Deger":42})",
              R"({"Parametre":"L","VeriTipi":25,"Deger":9007199254740993})",
              R"({"Parametre":"N","VeriTipi":24,"Deger":""})"})
            EXPECT_TRUE(govde.contains(parca)) << parca << "\n" << govde.constData();

        ASSERT_TRUE(q.Active());
        EXPECT_EQ(q.RecordCount(), 2);
        // These reads follow the sample packet: row one with its large ID and exact amount, then,
        // after Next, the row with the nulls.
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 9007199254740993LL);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ADI"))->AsString(), QStringLiteral("Şeker İçecek"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("TUTAR"))->AsCurrency().raw(), 1234567);
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TARIH"))->AsDateTime(),
                         DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0));
        EXPECT_TRUE(q.FieldByName(QStringLiteral("AKTIF"))->AsBoolean());
        q.Next();
        EXPECT_TRUE(q.FieldByName(QStringLiteral("ADI"))->IsNull());
        EXPECT_EQ(q.FieldByName(QStringLiteral("TUTAR"))->AsCurrency().raw(), -5000);
        EXPECT_TRUE(q.FieldDefsYuklendi());
        EXPECT_GT(q.AktarimBilgisi.Boyutlar.Data, 0u);
        EXPECT_GT(q.AktarimBilgisi.Boyutlar.FieldDefs, 0u);

        // Field definitions are asked for once per data set.
        q.Close();
        q.Open();
        // Two requests came from the first open. The second open adds only the one for the rows,
        // which makes three.
        EXPECT_EQ(s.Istekler(QStringLiteral("SorguCalistir")).size(), 3u);
        q.Close();
    }
}

TEST_F(RestTest, QueryRefusals) {
    ds.SetSQL(QStringLiteral("SELECT * FROM YOK"));
    // Field definitions refused: the SQL text is appended.
    sunucu.Yanit(QStringLiteral("SorguCalistir"), hataYaniti(QStringLiteral("Tablo bulunamadı")));
    EXPECT_EQ(
        hataMetni([&] { ds.Open(); }),
        QStringLiteral(
            "Sunucu Aşağıdaki hatayı bildirmiştir:\r\n\r\nTablo bulunamadı\r\n\r\nSELECT * FROM YOK\n"));
    EXPECT_FALSE(ds.Active());
    // A refused request still counts as made. That is why the second Open below goes straight to
    // the rows and its error comes without the SQL text.
    EXPECT_TRUE(ds.FieldDefsYuklendi());

    // Rows refused: without the SQL text, and the data set stays closed.
    EXPECT_EQ(hataMetni([&] { ds.Open(); }),
              QStringLiteral("Sunucu Aşağıdaki hatayı bildirmiştir:\r\n\r\nTablo bulunamadı"));
    EXPECT_FALSE(ds.Active());
}

TEST_F(RestTest, FieldDefinitionsWithoutDataStillCountAsFetched) {
    ds.SetSQL(QStringLiteral("SELECT * FROM CARI"));
    int n = 0;
    sunucu.Yanit(QStringLiteral("SorguCalistir"), [&](const auto&) -> QJsonValue {
        // The counter tells the two requests of one Open apart: the first, for the field
        // definitions, gets a reply without data, and the second gets the rows.
        return ++n == 1 ? QJsonObject{{QStringLiteral("hata"), false}}
                        : veriYaniti(ornekPaket(), rdbBinary, true);
    });
    ds.Open();
    EXPECT_TRUE(ds.FieldDefsYuklendi());
    EXPECT_EQ(ds.AktarimBilgisi.Boyutlar.FieldDefs, 0u);
    EXPECT_EQ(ds.FieldCount(), 5); // from the rows' own description
}

TEST_F(RestTest, OpeningNeedsConnectionAndDatabaseId) {
    TvxRestDataSet q;
    EXPECT_EQ(hataMetni([&] { q.Open(); }), QStringLiteral("RestConnection bağlı değil."));
    // This connection has no database ID. The missing ID is reported before any contact with a
    // server, and no host or port is set here either.
    TvxRestConnection c;
    q.SetRestConnection(&c);
    EXPECT_EQ(hataMetni([&] { q.Open(); }),
              QStringLiteral("RestConnection'a veritabanı kimliği (ID) tanıtılmamış."));
    // Handshake refused: stays closed.
    sunucu.Yanit(QStringLiteral("Provizyon"),
                 QJsonObject{{QStringLiteral("hataMesaji"), QStringLiteral("Kapalı")}});
    EXPECT_EQ(hataMetni([&] { ds.Open(); }),
              QStringLiteral("Sunucu aşağıdaki yanıtı döndürdü:\r\n\r\nKapalı"));
    EXPECT_FALSE(ds.Active());
    // The query is never sent after a refused handshake.
    EXPECT_TRUE(sunucu.Istekler(QStringLiteral("SorguCalistir")).empty());
}

// Follows cached changes through their whole life: edit, insert and delete are collected, sent
// together, refused, kept and sent again, and at the end they survive bad replies and a dead
// server.
TEST_F(RestTest, ApplyingChanges) {
    ds.SetSQL(QStringLiteral("SELECT * FROM CARI"));
    sunucu.Yanit(QStringLiteral("SorguCalistir"),
                 [](const auto&) { return veriYaniti(ornekPaket(), rdbBinary, true); });
    // The reply function captures this variable by reference, so assigning to it later changes the
    // next answer without registering a new one.
    QJsonObject cevap{{QStringLiteral("hata"), false}};
    sunucu.Yanit(QStringLiteral("Sorgu_DegisiklikleriUygula"), [&](const auto&) { return cevap; });
    int kaydirma = 0;
    ds.Events().AfterScroll = [&](TDataSet*) { ++kaydirma; };
    ds.Open();
    EXPECT_EQ(kaydirma, 1);

    ds.Edit();
    ds.FieldByName(QStringLiteral("ADI"))->SetAsString(QStringLiteral("Yeni Ad"));
    ds.Post();
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(3);
    ds.FieldByName(QStringLiteral("TUTAR"))->SetAsCurrency(Currency::fromRaw(10000));
    // left in insert mode: DegisiklikleriUygula posts it
    ds.DegisiklikleriUygula(true);
    EXPECT_EQ(ds.ChangeCount(), 0);
    // After the first batch the rows are the edited one, ID 2 and the new ID 3, so First and Next
    // lead to ID 2. The last request is checked for that ID.
    ds.First();
    ds.Next();
    ds.Delete();
    EXPECT_EQ(ds.ChangeCount(), 1);

    // The server refuses: the change stays cached and the refusal is raised.
    cevap = hataYaniti(QStringLiteral("Kayıt kilitli"));
    EXPECT_EQ(hataMetni([&] { ds.DegisiklikleriUygula(true); }),
              QStringLiteral("Sunucu Aşağıdaki hatayı bildirmiştir:\r\n\r\nKayıt kilitli"));
    EXPECT_EQ(ds.ChangeCount(), 1);
    cevap = QJsonObject{{QStringLiteral("hata"), false}};
    ds.DegisiklikleriUygula(true);
    EXPECT_EQ(ds.ChangeCount(), 0);

    const auto gonderilen = sunucu.Istekler(QStringLiteral("Sorgu_DegisiklikleriUygula"));
    // One request for the edit and insert, one for the refused delete and one for its repeat. The
    // refused change is sent again, not dropped.
    ASSERT_EQ(gonderilen.size(), 3u);
    const QJsonArray ilk = gonderilen[0].Parametreler;
    EXPECT_EQ(ilk.at(0).toInt(), 7);
    // Unlike in a query request, the SQL text travels here unscrambled, at position 2, after the
    // packet of changes at position 1.
    EXPECT_EQ(ilk.at(2).toString(), QStringLiteral("SELECT * FROM CARI\n"));
    std::vector<TSutun> sutunlar;
    const auto d1 = DegisiklikleriOku(ilk.at(1).toObject().value(u"OrtakSorgu").toObject(), &sutunlar);
    ASSERT_EQ(d1.size(), 2u);
    EXPECT_EQ(sutunlar.size(), 5u);
    EXPECT_EQ(d1[0].Tur, dtDegisti);
    EXPECT_EQ(d1[0].Eski[1].toString(), QStringLiteral("Şeker İçecek"));
    EXPECT_EQ(d1[0].Yeni[1].toString(), QStringLiteral("Yeni Ad"));
    // The new side of an edit also holds the columns nobody touched, so the key can be read from
    // it and keeps its full precision.
    EXPECT_EQ(d1[0].Yeni[0].toInt64(), 9007199254740993LL);
    EXPECT_EQ(d1[1].Tur, dtEklendi);
    EXPECT_EQ(d1[1].Yeni[0].toInt64(), 3);
    EXPECT_EQ(d1[1].Yeni[2].toCurrency().raw(), 10000);
    // Index 2 is the repeat that succeeded. A delete carries its row on the old side only, so the
    // ID is read from there.
    const auto d3 =
        DegisiklikleriOku(gonderilen[2].Parametreler.at(1).toObject().value(u"OrtakSorgu").toObject());
    ASSERT_EQ(d3.size(), 1u);
    EXPECT_EQ(d3[0].Tur, dtSilindi);
    EXPECT_EQ(d3[0].Eski[0].toInt64(), 2);

    // A reply that is no object says nothing of the changes: they stay, and the caller learns it.
    ds.First();
    ds.Delete();
    for (const QJsonValue& y :
         {QJsonValue(QStringLiteral("tamam")), QJsonValue(QJsonArray{}), QJsonValue(QJsonValue::Undefined)}) {
        sunucu.Yanit(QStringLiteral("Sorgu_DegisiklikleriUygula"), y);
        EXPECT_EQ(
            hataMetni([&] { ds.DegisiklikleriUygula(true); }),
            QStringLiteral(
                "Uygulama sunucusu değişiklikler için geçerli bir yanıt vermedi; değişiklikler korunuyor."));
        // Stays at 1 through all three replies: a failed attempt neither drops the change nor
        // caches it twice.
        EXPECT_EQ(ds.ChangeCount(), 1);
    }

    // The server cannot be reached: the error goes to the caller and the changes stay.
    ds.First();
    ds.Delete();
    sunucu.Durdur();
    EXPECT_TRUE(hataMetni([&] {
                    ds.DegisiklikleriUygula(true);
                }).startsWith(QStringLiteral("Uygulama sunucusuna bağlanılamadı")));
    // The delete left over from the bad replies plus the one just made. ID 3 had already been
    // accepted by the server, so deleting it is a change of its own and does not cancel out an
    // insert.
    EXPECT_EQ(ds.ChangeCount(), 2);
}

TEST_F(RestTest, AutoCommitSendsEveryPostAndDelete) {
    ds.SetSQL(QStringLiteral("SELECT * FROM CARI"));
    sunucu.Yanit(QStringLiteral("SorguCalistir"),
                 [](const auto&) { return veriYaniti(ornekPaket(), rdbBinary, true); });
    sunucu.Yanit(QStringLiteral("Sorgu_DegisiklikleriUygula"), QJsonObject{{QStringLiteral("hata"), false}});
    ds.AutoCommit = true;
    ds.Open();
    ds.Edit();
    ds.FieldByName(QStringLiteral("ADI"))->SetAsString(QStringLiteral("X"));
    ds.Post();
    ds.Delete();
    // One request for the Post and one for the Delete, with no call to DegisiklikleriUygula in the
    // test.
    EXPECT_EQ(sunucu.Istekler(QStringLiteral("Sorgu_DegisiklikleriUygula")).size(), 2u);
    EXPECT_EQ(ds.ChangeCount(), 0);

    // A refused post stays in edit mode with nothing cached for it.
    sunucu.Yanit(QStringLiteral("Sorgu_DegisiklikleriUygula"), hataYaniti(QStringLiteral("Yetki yok")));
    ds.Edit();
    ds.FieldByName(QStringLiteral("ADI"))->SetAsString(QStringLiteral("Y"));
    EXPECT_EQ(hataMetni([&] { ds.Post(); }),
              QStringLiteral("Sunucu Aşağıdaki hatayı bildirmiştir:\r\n\r\nYetki yok"));
    // The user's typing is kept in edit mode, to be corrected and posted again or cancelled. The
    // change cache stays empty, so a later apply cannot send the refused values.
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(ds.ChangeCount(), 0);
    ds.Cancel();
}

TEST_F(RestTest, ThreadModeLoadsRowsFromAWorker) {
    ds.SetSQL(QStringLiteral("SELECT * FROM CARI"));
    sunucu.Yanit(QStringLiteral("SorguCalistir"),
                 [](const auto&) { return veriYaniti(ornekPaket(), rdbBinary, true); });
    ds.Thread = true;
    ds.Open();
    // The recorded name shows that a worker did the load. The next lines read the rows without any
    // wait, so Open must not return before that worker has finished.
    EXPECT_TRUE(MurvaDB::SonThreadAdi().startsWith(QStringLiteral("RestOpenThr")));
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST_F(RestTest, SmallRules) {
    // Unknown parameter names are added.
    EXPECT_EQ(ds.Params().Count(), 0);
    TRestParam* p = ds.ParamByName(QStringLiteral("KOD"));
    EXPECT_EQ(ds.Params().Count(), 1);
    // Lookup ignores case and returns the same object, so 'kod' does not create a second parameter
    // beside 'KOD'.
    EXPECT_EQ(ds.ParamByName(QStringLiteral("kod")), p);
    // Without a connection nothing is sent.
    TvxRestDataSet q;
    q.DegisiklikleriUygula(true);
    EXPECT_TRUE(sunucu.Istekler(QStringLiteral("Sorgu_DegisiklikleriUygula")).empty());
    // A data set lets go of a connection that goes away.
    {
        // The connection is destroyed while the data set still refers to it. The reference must
        // become null, or the data set would keep a dangling pointer.
        auto c = std::make_unique<TvxRestConnection>();
        q.SetRestConnection(c.get());
        c.reset();
        EXPECT_EQ(q.RestConnection(), nullptr);
    }
    // The design makes its server-functions proxy on its application-server connection.
    {
        VeriTasarimi::TVeriTAsarimi t;
        t.SetDefaultRestConnection(&baglanti);
        ASSERT_NE(t.GetSunucuFonksiyonlari(), nullptr);
        EXPECT_EQ(t.GetSunucuFonksiyonlari()->RestConnection(), &baglanti);
        EXPECT_EQ(t.DatabaseTipi(), 2);
        // The connection belongs to the fixture, so it is detached before the design object goes
        // out of scope.
        t.SetDefaultRestConnection(nullptr);
    }
    // Only a first statement word INSERT counts.
    EXPECT_TRUE(TvxRestDataSet::InsertMi(QStringLiteral("\r\n  insert into CARI values (1)")));
    EXPECT_FALSE(TvxRestDataSet::InsertMi(QStringLiteral("SELECT * FROM (INSERT)")));
    EXPECT_FALSE(TvxRestDataSet::InsertMi(QStringLiteral("UPDATE X SET A = 1")));
    // An insert asks for no field definitions.
    ds.SetSQL(QStringLiteral("INSERT INTO CARI (ID) VALUES (1)"));
    sunucu.Yanit(QStringLiteral("SorguCalistir"), QJsonObject{{QStringLiteral("hata"), false}});
    ds.Execute();
    const auto i = sunucu.Istekler(QStringLiteral("SorguCalistir"));
    // A query would have made two requests here. An insert makes one, in execute mode, and the
    // data set stays closed because no rows come back.
    ASSERT_EQ(i.size(), 1u);
    EXPECT_EQ(i[0].Parametreler.at(6).toInt(), int(omExecute));
    EXPECT_FALSE(ds.Active());
}

TEST(RestVeriPaketi, PayloadLimitsAndBrokenInput) {
    const QByteArray buyuk(1 << 20, 'a');
    const QString yuk = YukYaz(buyuk, true);
    // A limit of 0 means no limit: the full 1,048,576 bytes come back. With a limit of 1000 the
    // same payload is refused.
    EXPECT_EQ(YukCoz(yuk, true, 0), buyuk);
    EXPECT_THROW(YukCoz(yuk, true, 1000), ERestHatasi); // unpacks beyond the limit
    // Broken input at each layer, from the payload text through compression to JSON and XML, must
    // end in ERestHatasi and not in a half-read packet.
    EXPECT_THROW(YukCoz(QStringLiteral("%%%"), false, 0), ERestHatasi);
    EXPECT_THROW(YukCoz(YukYaz("düz", false), true, 0), ERestHatasi); // not a zlib stream
    EXPECT_THROW(AkisOku("{bozuk", rdbJSON), ERestHatasi);
    EXPECT_THROW(AkisOku("<v t=\"o\"><v n=\"FDBS\" t=\"q\">1</v></v>", rdbXML), ERestHatasi);
    EXPECT_THROW(AkisOku("<v t=\"o\">", rdbXML), ERestHatasi);
    // The empty document is an empty packet.
    EXPECT_TRUE(BelgeOku(AkisOku(BosBelge, rdbJSON)).Sutunlar.empty());
}

TEST(RestZamanAsimi, StalledServerTimesOutInBoundedTime) {
    // Declared before the connection, so the socket stays open until the client is gone.
    TDurgunSunucu durgun;
    TvxRestConnection c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Port = durgun.Port();
    c.SetDatabaseID(1);
    c.BaglantiZamanAsimi = 300;
    c.IstekZamanAsimi = 400;
    QElapsedTimer t;
    t.start();
    TStringList l;
    // The connection itself succeeds at once, so the 300 ms limit is not the one that ends the
    // wait. The message names the request limit of 400 ms.
    const QString m = hataMetni([&] { c.GetTableNames(&l, false); });
    EXPECT_TRUE(m.startsWith(QStringLiteral("Sunucu belirlenen sürede yanıt vermedi (400 ms).")))
        << m.toStdString();
    EXPECT_TRUE(
        hataMetni([&] {
            c.Open();
        }).startsWith(QStringLiteral("Sunucu yanıt vermiyor.\r\nSunucu belirlenen sürede yanıt vermedi")));
    // Two calls that each wait about 400 ms need roughly 800 ms. The bound of 4000 leaves room for
    // a slow machine and still catches a wait without a limit.
    EXPECT_LT(t.elapsed(), 4000);
}
