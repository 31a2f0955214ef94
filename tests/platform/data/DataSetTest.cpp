/*
 * Pins down the behaviour of data sets through two concrete ones: a fake back end that serves
 * numbered rows in packets and can be told to fail, and a table held in memory. The tests follow
 * the states from Open through Edit or Append to Post or Cancel, then cover field conversion,
 * search, filters, paged navigation, notifications to data sources, blobs and sorting. newPeople
 * supplies a shared table of five rows. column lists one field over the visible records and puts
 * the position back, so record order can be compared in the middle of a scenario.
 */
#include "FakeDataSet.h"

#include "platform/data/MemData.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records every event of a data set by name.
struct EventLog {
    QStringList seen;
    void attach(TDataSet& ds) {
        // Makes a handler that appends one fixed name. The handlers hold the address of this log,
        // so events land in the object attach was called on, not in a copy of it.
        auto rec = [this](const char* name) { return [this, name](TDataSet*) { seen << name; }; };
        ds.Events().BeforeOpen = rec("BeforeOpen");
        ds.Events().AfterOpen = rec("AfterOpen");
        ds.Events().BeforeClose = rec("BeforeClose");
        ds.Events().AfterClose = rec("AfterClose");
        ds.Events().BeforeInsert = rec("BeforeInsert");
        ds.Events().AfterInsert = rec("AfterInsert");
        ds.Events().BeforeEdit = rec("BeforeEdit");
        ds.Events().AfterEdit = rec("AfterEdit");
        ds.Events().BeforePost = rec("BeforePost");
        ds.Events().AfterPost = rec("AfterPost");
        ds.Events().BeforeCancel = rec("BeforeCancel");
        ds.Events().AfterCancel = rec("AfterCancel");
        ds.Events().BeforeDelete = rec("BeforeDelete");
        ds.Events().AfterDelete = rec("AfterDelete");
        ds.Events().BeforeScroll = rec("BeforeScroll");
        ds.Events().AfterScroll = rec("AfterScroll");
        ds.Events().BeforeRefresh = rec("BeforeRefresh");
        ds.Events().AfterRefresh = rec("AfterRefresh");
        ds.Events().OnNewRecord = rec("OnNewRecord");
    }
};

// Defines five fields and posts five rows in the KOD order 3, 1, 2, 5, 4, then returns to the
// first. Filter and sort results below depend on that order and on the two rows named "Ahmet". Raw
// balances count ten-thousandths: -25000 is -2.5.
TMemData* newPeople(TMemData& m) {
    m.FieldDefs().Add("KOD", ftInteger);
    m.FieldDefs().Add("AD", ftString, 20);
    m.FieldDefs().Add("SEHIR", ftString, 20);
    m.FieldDefs().Add("BAKIYE", ftCurrency);
    m.FieldDefs().Add("TARIH", ftDate);
    m.CreateDataSet();
    const struct {
        int kod;
        const char* ad;
        const char* sehir;
        int64_t bakiyeRaw;
        int y, mo, d;
    } rows[] = {
        {3, "Ahmet", "İzmir", 1005000, 2024, 1, 5}, {1, "Mehmet", "Ankara", -25000, 2024, 3, 1},
        {2, "ayşe", "İstanbul", 0, 2023, 12, 31},   {5, "Ahmet", "Ankara", 99990000, 2024, 2, 29},
        {4, "Zeynep", "", 12345, 2022, 6, 15},
    };
    for (const auto& r : rows) {
        m.Append();
        m.FieldByName("KOD")->SetAsInteger(r.kod);
        m.FieldByName("AD")->SetAsString(QString::fromUtf8(r.ad));
        // A missing city is left unset, so the field stays Null instead of holding an empty
        // string. The IS NULL filter, the Null search and the empty lookup result for KOD 4 rely
        // on it.
        if (*r.sehir) m.FieldByName("SEHIR")->SetAsString(QString::fromUtf8(r.sehir));
        m.FieldByName("BAKIYE")->SetAsCurrency(Currency::fromRaw(r.bakiyeRaw));
        m.FieldByName("TARIH")->SetAsDateTime(DateTimeUtils::EncodeDate(r.y, r.mo, r.d));
        m.Post();
    }
    m.First();
    return &m;
}

// Walks the records the current filter lets through and reads the field as an integer.
// Notifications are held during the walk, and the position is restored before they are released,
// so links do not see the steps in between. The bookmark is checked first because an empty set has
// no record to return to.
QList<int> column(TDataSet& ds, const QString& field) {
    QList<int> out;
    const TBookmark bm = ds.Bookmarks().Get();
    ds.DisableControls();
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(field)->AsInteger();
    if (ds.Bookmarks().Valid(bm)) ds.Bookmarks().GoTo(bm);
    ds.EnableControls();
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The state machine and its events, in the order the program's code relies on.

TEST(DataSetEvents, FireInDocumentedOrder) {
    // One row of the table: the action, then the exact event names, back-end calls and final state
    // it must produce on an open set of three rows.
    struct Case {
        const char* name;
        std::function<void(TFakeDataSet&)> act;
        QStringList events;
        QStringList calls;
        TDataSetState state;
    };
    const std::vector<Case> cases = {
        {"append+post",
         [](TFakeDataSet& d) {
             // OnNewRecord comes before AfterInsert, so values filled in there are present when
             // AfterInsert runs. The scroll events belong to Append; Post adds none of its own.
             d.Append();
             d.FieldByName("ID")->SetAsInteger(9);
             d.Post();
         },
         {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
          "AfterPost"},
         {"insert"},
         dsBrowse},
        {"edit+cancel",
         [](TFakeDataSet& d) {
             // A cancelled edit leaves the list of back-end calls empty: the change lived only in
             // the edit buffer.
             d.Edit();
             d.FieldByName("AD")->SetAsString("x");
             d.Cancel();
         },
         {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"},
         {},
         dsBrowse},
        {"delete",
         [](TFakeDataSet& d) { d.Delete(); },
         {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"},
         {"delete 1"},
         dsBrowse},
        {"scroll", [](TFakeDataSet& d) { d.Next(); }, {"BeforeScroll", "AfterScroll"}, {}, dsBrowse},
        {"scroll posts a modified edit",
         [](TFakeDataSet& d) {
             // Leaving a modified record posts it first. BeforePost and AfterPost therefore come
             // ahead of the scroll events, and the back end sees one update without an explicit
             // Post.
             d.Edit();
             d.FieldByName("AD")->SetAsString("y");
             d.Next();
         },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"},
         {"update"},
         dsBrowse},
        {"refresh",
         [](TFakeDataSet& d) { d.Refresh(); },
         {"BeforeRefresh", "AfterRefresh"},
         {"refresh"},
         dsBrowse},
        {"close", [](TFakeDataSet& d) { d.Close(); }, {"BeforeClose", "AfterClose"}, {"close"}, dsInactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFakeDataSet d;
        d.RowsToServe = 3;
        EventLog log;
        log.attach(d);
        d.Open();
        EXPECT_EQ(log.seen, QStringList({"BeforeOpen", "AfterOpen", "AfterScroll"}));
        // Both logs are emptied after Open, so the comparison below covers the action alone.
        log.seen.clear();
        d.Calls.clear();
        c.act(d);
        EXPECT_EQ(log.seen, c.events);
        EXPECT_EQ(d.Calls, c.calls);
        EXPECT_EQ(d.State(), c.state);
    }
}

TEST(DataSetEvents, FailedPostKeepsEditStateAndValues) {
    TFakeDataSet d;
    d.RowsToServe = 2;
    d.Open();
    d.Edit();
    d.FieldByName("AD")->SetAsString(u"Değişti"_qs);
    // FailPost stands in for a back end that rejects the row. After the error the set must still
    // be in edit state with the typed text, so a user could correct it and post again.
    d.FailPost = [] { throw Exception(u"violation of PRIMARY or UNIQUE KEY constraint"_qs); };
    bool afterPost = false;
    d.Events().AfterPost = [&](TDataSet*) { afterPost = true; };
    try {
        d.Post();
        FAIL() << "Post must rethrow the back-end's error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), u"violation of PRIMARY or UNIQUE KEY constraint"_qs);
    }
    EXPECT_FALSE(afterPost);
    EXPECT_EQ(d.State(), dsEdit);
    EXPECT_EQ(d.FieldByName("AD")->AsString(), u"Değişti"_qs);
    // Nothing was stored, so the old value is still the one from before the edit.
    EXPECT_EQ(d.FieldByName("AD")->OldValue().toString(), "Ad 1");

    // OnPostError may retry; the second attempt succeeds.
    int attempts = 0;
    // The first attempt throws, the handler answers daRetry, and the second attempt goes through.
    // That makes two calls for a single Post, and the caller sees no exception.
    d.FailPost = [&] {
        if (++attempts == 1) throw Exception("kilit çakışması");
    };
    d.Events().OnPostError = [](TDataSet*, const Exception&, TDataAction& a) { a = daRetry; };
    d.Post();
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(d.State(), dsBrowse);
    EXPECT_EQ(d.FieldByName("AD")->AsString(), u"Değişti"_qs);
    // The failed attempt must not replace the old value: the one that succeeds still gets "Ad 1",
    // not the edited text.
    EXPECT_EQ(d.LastOld, "Ad 1");

    // daAbort gives the silent exception and still keeps the edit.
    d.Edit();
    d.FieldByName("AD")->SetAsString("z");
    d.FailPost = [] { throw Exception("hata"); };
    d.Events().OnPostError = [](TDataSet*, const Exception&, TDataAction& a) { a = daAbort; };
    EXPECT_THROW(d.Post(), EAbort);
    EXPECT_EQ(d.State(), dsEdit);
}

TEST(DataSetEvents, FailedDeleteKeepsTheRow) {
    TFakeDataSet d;
    d.RowsToServe = 3;
    d.Open();
    d.Next();
    d.FailDelete = [] { throw Exception(u"FOREIGN KEY"_qs); };
    bool afterDelete = false;
    d.Events().AfterDelete = [&](TDataSet*) { afterDelete = true; };
    QString seen;
    // The handler only looks at the error and leaves the action untouched, so the original
    // exception still reaches the caller. The set stays on record 2 with its three rows.
    d.Events().OnDeleteError = [&](TDataSet*, const Exception& e, TDataAction&) { seen = e.message(); };
    EXPECT_THROW(d.Delete(), Exception);
    EXPECT_EQ(seen, u"FOREIGN KEY"_qs);
    EXPECT_FALSE(afterDelete);
    EXPECT_EQ(d.RecordCount(), 3);
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 2);
    EXPECT_EQ(d.State(), dsBrowse);
}

TEST(DataSetEvents, FailedInsertKeepsInsertStateAndNewRowOutOfBuffer) {
    TFakeDataSet d;
    d.RowsToServe = 2;
    d.Open();
    d.Append();
    d.FieldByName("ID")->SetAsInteger(77);
    d.FailPost = [] { throw Exception("hata"); };
    EXPECT_THROW(d.Post(), Exception);
    EXPECT_EQ(d.State(), dsInsert);
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 77);
    EXPECT_EQ(d.RecordCount(), 2);
    d.FailPost = nullptr;
    // The same insert buffer is posted again once the failure is lifted. Only now does the row
    // join the others, as record 3 after the two served ones.
    d.Post();
    EXPECT_EQ(d.RecordCount(), 3);
    EXPECT_EQ(d.RecNo(), 3);
}

TEST(DataSetEvents, InsertPlacesRowBeforeCurrentAndBackEndKeyArrives) {
    TFakeDataSet d;
    d.RowsToServe = 3;
    d.GenerateKeys = true;
    d.Open();
    d.Next();
    // The current record is the second, so the new row takes position 2 and the order becomes 1,
    // 1000, 2, 3. The test sets no field itself: ID is 1000 straight after Insert, and AD holds
    // "Sunucu" after Post.
    d.Insert();
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 1000);
    EXPECT_FALSE(d.Modified()); // defaults do not count as a change
    d.Post();
    EXPECT_EQ(d.RecNo(), 2);
    EXPECT_EQ(d.FieldByName("AD")->AsString(), "Sunucu");
    EXPECT_EQ(column(d, "ID"), QList<int>({1, 1000, 2, 3}));
}

TEST(DataSetEvents, RequiredFieldAndCheckBrowseMode) {
    TFakeDataSet d;
    d.Open(); // empty
    d.Append();
    // AD is filled and ID left Null, so Post is refused because of the required field. The insert
    // stays open and has to be cancelled before the next case.
    d.FieldByName("AD")->SetAsString("a");
    try {
        d.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), u"'ID' alanına bir değer girilmelidir."_qs);
    }
    EXPECT_EQ(d.State(), dsInsert);
    d.Cancel();
    // An unmodified insert is dropped by CheckBrowseMode, a modified edit is posted.
    d.Append();
    d.CheckBrowseMode();
    EXPECT_EQ(d.RecordCount(), 0);
    EXPECT_TRUE(d.IsEmpty());
    // An empty set is at its beginning and its end at once, so loops in either direction stop
    // before their first step. Delete has no record to work on and raises.
    EXPECT_TRUE(d.Eof() && d.Bof());
    EXPECT_THROW(d.Delete(), EDatabaseError);
}

// ---------------------------------------------------------------------------------------------
// Fields

TEST(DataSetFields, AccessorsConvertOrRaise) {
    TMemData m;
    m.FieldDefs().Add("I", ftInteger);
    m.FieldDefs().Add("S", ftString, 5);
    m.FieldDefs().Add("C", ftCurrency);
    m.FieldDefs().Add("F", ftFloat);
    m.FieldDefs().Add("B", ftBoolean);
    m.FieldDefs().Add("D", ftDateTime);
    m.FieldDefs().Add("G", ftGuid);
    m.FieldDefs().Add("L", ftLargeint);
    m.FieldDefs().Add("W", ftSmallint);
    m.FieldDefs().Add("N", ftFMTBcd).Scale = 9;
    m.CreateDataSet();

    // Outside edit mode: the platform's text, whatever the accessor.
    try {
        m.FieldByName("I")->SetAsInteger(1);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), u"Veri kümesi düzenleme ya da ekleme modunda değil."_qs);
    }
    try {
        m.FieldByName("YOK");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), u"'YOK' alanı bulunamadı."_qs);
    }
    EXPECT_EQ(m.FindField("YOK"), nullptr);
    // Names match without regard to case, using the plain pairing of i and I. Turkish case rules
    // would pair i with İ and miss the field.
    EXPECT_EQ(m.FindField("i"), m.FieldByName("I"));

    m.Append();
    TField* I = m.FieldByName("I");
    TField* S = m.FieldByName("S");
    EXPECT_TRUE(I->IsNull());
    // Null reads as the neutral value of the requested type, 0 or an empty text, and raises
    // nothing. Code that must tell Null from 0 has to ask IsNull.
    EXPECT_EQ(I->AsInteger(), 0);
    EXPECT_EQ(S->AsString(), "");

    S->SetAsString("12");
    EXPECT_EQ(S->AsInteger(), 12);
    S->SetAsString("abc");
    EXPECT_THROW(S->AsInteger(), EConvertError);
    EXPECT_THROW(S->AsFloat(), EConvertError);
    EXPECT_THROW(S->AsDateTime(), EConvertError);
    EXPECT_THROW(I->SetAsString("abc"), EConvertError);
    S->SetAsString(u"İstanbul"_qs); // fixed width: cut to its size
    // The width counts characters: "İstanbul" is cut to the five letters "İstan", although they
    // take six bytes in UTF-8. Too long a text is shortened without an error, unlike a number out
    // of range.
    EXPECT_EQ(S->AsString(), u"İstan"_qs);

    m.FieldByName("W")->SetAsInteger(300);
    // 70000 does not fit into 16 bits. The set is refused instead of wrapping around, and the 300
    // stored before it survives.
    EXPECT_THROW(m.FieldByName("W")->SetAsInteger(70000), EDatabaseError);
    EXPECT_EQ(m.FieldByName("W")->AsInteger(), 300);

    m.FieldByName("L")->SetAsLargeInt(INT64_C(5000000000));
    EXPECT_EQ(m.FieldByName("L")->AsInt64(), INT64_C(5000000000));
    // 5000000000 is beyond the 32-bit range, so the narrow accessor raises instead of returning
    // the low bits.
    EXPECT_THROW(m.FieldByName("L")->AsInteger(), EConvertError);

    TField* C = m.FieldByName("C");
    // The comma is the decimal mark and four decimals are kept, hence raw 12345678. A text with a
    // thousands point, as in "1.234,5", is refused below.
    C->SetAsString("1234,5678");
    EXPECT_EQ(C->AsCurrency().raw(), 12345678);
    EXPECT_EQ(C->AsBCD().raw(), 12345678);
    C->SetAsFloat(1.25);
    EXPECT_EQ(C->AsCurrency().raw(), 12500);
    EXPECT_THROW(C->SetAsString("1.234,5"), EConvertError);

    m.FieldByName("F")->SetAsString("2,5");
    EXPECT_DOUBLE_EQ(m.FieldByName("F")->AsFloat(), 2.5);
    EXPECT_EQ(m.FieldByName("F")->AsInteger(), 2); // rounds half to even

    m.FieldByName("B")->SetAsString("True");
    EXPECT_TRUE(m.FieldByName("B")->AsBoolean());
    EXPECT_THROW(m.FieldByName("B")->SetAsString("belki"), EConvertError);

    const TDateTime dt = DateTimeUtils::EncodeDateTime(2024, 2, 29, 13, 45, 0, 0);
    m.FieldByName("D")->SetAsDateTime(dt);
    EXPECT_DOUBLE_EQ(m.FieldByName("D")->AsDate().value, dt.value); // the time stays
    EXPECT_EQ(m.FieldByName("D")->AsString(), "29.02.2024 13:45:00");

    const QUuid g = QUuid::createUuid();
    m.FieldByName("G")->SetAsGUID(g);
    EXPECT_EQ(m.FieldByName("G")->AsGUID(), g);
    EXPECT_THROW(m.FieldByName("G")->SetAsString("{yanlis}"), EConvertError);

    TField* N = m.FieldByName("N");
    N->SetAsString("1,123456789");
    EXPECT_EQ(N->AsString(), "1,123456789");
    // The field keeps nine decimals, but currency keeps four: 1.123456789 times 10000 is
    // 11234.56789, which rounds to 11235.
    EXPECT_EQ(N->AsCurrency().raw(), 11235);
    m.Post();

    EXPECT_THROW(I->Clear(), EDatabaseError); // not editing any more
    EXPECT_EQ(m.State(), dsBrowse);
}

TEST(DataSetFields, OldValueNewValueAndReadOnly) {
    TMemData m;
    newPeople(m);
    TField* ad = m.FieldByName("AD");
    EXPECT_EQ(ad->OldValue().toString(), "Ahmet");
    m.Edit();
    ad->SetAsString("Ali");
    // During an edit OldValue still gives the stored "Ahmet" and NewValue the typed "Ali". After
    // Post both sides agree on "Ali", and a newly appended row has no old value, so it reads as
    // Null.
    EXPECT_EQ(ad->OldValue().toString(), "Ahmet");
    EXPECT_EQ(ad->NewValue().toString(), "Ali");
    EXPECT_TRUE(m.Modified());
    m.Post();
    EXPECT_EQ(ad->OldValue().toString(), "Ali");
    m.Append();
    EXPECT_TRUE(ad->OldValue().isNull());
    m.Cancel();

    ad->SetReadOnly(true);
    m.Edit();
    try {
        ad->SetAsString("x");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), u"'AD' alanı değiştirilemez."_qs);
    }
    m.Cancel();
}

TEST(DataSetFields, CalculatedAndLookupFields) {
    TMemData cities;
    cities.FieldDefs().Add("SEHIR", ftString, 20);
    cities.FieldDefs().Add("PLAKA", ftInteger);
    cities.CreateDataSet();
    cities.AppendRecord({u"Ankara"_qs, 6});
    cities.AppendRecord({u"İzmir"_qs, 35});

    TMemData m;
    // The fields are added before newPeople defines the stored columns. ETIKET and PLAKA do not
    // appear among those definitions: their values are worked out for the current record.
    m.AddField("KOD", ftInteger);
    m.AddField("AD", ftString, 20);
    m.AddField("SEHIR", ftString, 20);
    m.AddField("BAKIYE", ftCurrency);
    m.AddField("TARIH", ftDate);
    TField* calc = m.AddField("ETIKET", ftString, 40, fkCalculated);
    TField* plaka = m.AddField("PLAKA", ftInteger, 0, fkLookup);
    // The city of the current person is searched in the other table's SEHIR, and PLAKA of the
    // match becomes the value: "İzmir" gives 35 and "Ankara" 6. cities is declared first, so it is
    // destroyed after the set that points to it.
    plaka->KeyFields = "SEHIR";
    plaka->LookupDataSet = &cities;
    plaka->LookupKeyFields = "SEHIR";
    plaka->LookupResultField = "PLAKA";
    // Writing ETIKET needs no Edit here, because the set is calculating while the handler runs.
    // The same assignment from outside raises, as the last check of this test shows.
    m.Events().OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName("ETIKET")->SetAsString(ds->FieldByName("AD")->AsString() + "/" +
                                               ds->FieldByName("KOD")->AsString());
    };
    newPeople(m);
    EXPECT_EQ(calc->AsString(), "Ahmet/3");
    EXPECT_EQ(plaka->AsInteger(), 35);
    m.Next();
    EXPECT_EQ(calc->AsString(), "Mehmet/1");
    EXPECT_EQ(plaka->AsInteger(), 6);
    m.Edit();
    m.FieldByName("KOD")->SetAsInteger(11); // recalculated while editing
    EXPECT_EQ(calc->AsString(), "Mehmet/11");
    m.Cancel();
    EXPECT_EQ(calc->AsString(), "Mehmet/1");
    // Locate must calculate the field for each record it compares. The record it finds, KOD 4, has
    // no city, so its lookup field is Null.
    EXPECT_TRUE(m.Locate("ETIKET", u"Zeynep/4"_qs));
    EXPECT_TRUE(plaka->IsNull());
    EXPECT_THROW(calc->SetAsString("x"), EDatabaseError); // only while calculating
}

// ---------------------------------------------------------------------------------------------
// Search, bookmarks, filters

TEST(DataSetSearch, LocateLookupAndBookmarks) {
    TMemData m;
    newPeople(m);
    // Several fields are joined by semicolons, with their values in the same order. The first
    // "Ahmet" lives in "İzmir", so the second key decides and the search ends on KOD 5.
    EXPECT_TRUE(m.Locate("AD;SEHIR", Variant({u"Ahmet"_qs, u"Ankara"_qs})));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 5);
    EXPECT_FALSE(m.Locate("AD", u"ahmet"_qs));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 5); // not found: stays
    EXPECT_TRUE(m.Locate("AD", u"AYŞE"_qs, {loCaseInsensitive}));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 2);
    EXPECT_TRUE(m.Locate("AD", u"Meh"_qs, {loPartialKey}));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 1);
    EXPECT_TRUE(m.Locate("KOD", u"4"_qs)); // key text in the field's kind
    EXPECT_TRUE(m.Locate("SEHIR", Variant::null()));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 4);
    // A key that cannot be converted to the field's type counts as not found. One value for two
    // fields is an error of the call itself, and raises.
    EXPECT_FALSE(m.Locate("KOD", u"dört"_qs));
    EXPECT_THROW(m.Locate("AD;SEHIR", u"Ahmet"_qs), EDatabaseError);

    const int before = m.RecNo();
    // Several result fields come back as a list in the order asked for. Without a match the whole
    // result is a single Null.
    EXPECT_EQ(m.Lookup("KOD", 5, "AD;SEHIR").toList(), QList<Variant>({u"Ahmet"_qs, u"Ankara"_qs}));
    EXPECT_TRUE(m.Lookup("KOD", 42, "AD").isNull());
    EXPECT_EQ(m.RecNo(), before); // Lookup does not move

    m.First();
    m.Next();
    TBookmark b2 = m.Bookmarks().Get();
    m.Last();
    TBookmark bLast = m.Bookmarks().Get();
    EXPECT_LT(m.Bookmarks().Compare(b2, bLast), 0);
    EXPECT_EQ(m.Bookmarks().Compare(bLast, b2), 1);
    EXPECT_EQ(m.Bookmarks().Compare(b2, b2), 0);
    m.Bookmarks().GoTo(b2);
    EXPECT_EQ(m.FieldByName("AD")->AsString(), "Mehmet");
    m.SortOn("KOD"); // a bookmark survives sorting
    EXPECT_TRUE(m.Bookmarks().Valid(b2));
    // bLast was taken on the fifth record, KOD 4, which is the fourth after sorting. It still
    // finds KOD 4, so a bookmark names a record and not a position.
    m.Bookmarks().GoTo(bLast);
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 4);
    m.Delete();
    // A deleted record leaves its bookmark unusable. Valid answers false without raising, so it
    // can be asked before GoTo, which does raise.
    EXPECT_FALSE(m.Bookmarks().Valid(bLast));
    EXPECT_THROW(m.Bookmarks().GoTo(bLast), EDatabaseError);
    TDataSetBookmarks::Free(b2);
    EXPECT_TRUE(b2.isNull());
}

TEST(DataSetSearch, FilterExpressions) {
    TMemData m;
    newPeople(m);
    // Expected codes are in storage order, not sorted. In "KOD >= 3 AND SEHIR <> 'Ankara'", code 5
    // fails on its city and code 4 on its Null city, which leaves 3. A star ending a text after
    // "=" matches the rest, as the percent sign does with LIKE.
    const struct {
        const char* filter;
        QList<int> kods;
        bool caseInsensitive;
    } cases[] = {
        {"AD = 'Ahmet'", {3, 5}, false},
        {"AD = 'ahmet'", {}, false},
        {"AD = 'ahmet'", {3, 5}, true},
        {"AD = 'Ah*'", {3, 5}, false},
        {"AD LIKE '%me%'", {3, 1, 5}, false},
        {"NOT AD LIKE '%me%'", {2, 4}, false},
        {"AD LIKE 'a%'", {2}, false},
        {"AD LIKE 'a%'", {3, 2, 5}, true},
        {"KOD >= 3 AND SEHIR <> 'Ankara'", {3}, false}, // Null compares with nothing
        {"KOD < 2 OR KOD > 4", {1, 5}, false},
        {"(KOD = 1 OR KOD = 2) AND NOT SEHIR = 'Ankara'", {2}, false},
        {"SEHIR IS NULL", {4}, false},
        {"SEHIR IS NOT NULL AND BAKIYE > 0", {3, 5}, false},
        {"BAKIYE <= -2.5", {1}, false},
        {"TARIH >= '01.01.2024'", {3, 1, 5}, false},
        {"[KOD] = 2", {2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        m.SetFilterOptions(c.caseInsensitive ? TFilterOptions{foCaseInsensitive} : TFilterOptions{});
        m.SetFilter(QString::fromUtf8(c.filter));
        m.SetFiltered(true);
        EXPECT_EQ(column(m, "KOD"), c.kods);
        // RecordCount counts only the records that pass the filter. Switching the filter off after
        // each case lets the next one start from all five rows.
        EXPECT_EQ(m.RecordCount(), c.kods.size());
        m.SetFiltered(false);
    }
    EXPECT_EQ(m.RecordCount(), 5);
    // The expression is parsed when it is set, so a malformed one raises here although filtering
    // is off.
    EXPECT_THROW(m.SetFilter("AD = 'kapanmadı"), EDatabaseError);
    EXPECT_THROW(m.SetFilter("KOD = = 1"), EDatabaseError);

    // OnFilterRecord on its own, and a posted row that leaves the filter.
    m.SetFilter("");
    // With the filter text emptied, this callback alone decides. It keeps odd codes, so changing 3
    // to 8 makes the record vanish on Post. It reappears in its old first place once filtering is
    // off.
    m.Events().OnFilterRecord = [](TDataSet* ds, bool& accept) {
        accept = ds->FieldByName("KOD")->AsInteger() % 2 == 1;
    };
    m.SetFiltered(true);
    EXPECT_EQ(column(m, "KOD"), QList<int>({3, 1, 5}));
    m.First();
    m.Edit();
    m.FieldByName("KOD")->SetAsInteger(8);
    m.Post();
    EXPECT_EQ(column(m, "KOD"), QList<int>({1, 5}));
    m.SetFiltered(false);
    EXPECT_EQ(column(m, "KOD"), QList<int>({8, 1, 2, 5, 4}));
}

// A rule of another language than the default: blanks do not count either.
QString foldWithoutBlanks(const QString& s) {
    // Folds "ÇAĞ LTD" to "çağltd" and both "a b" and "AB" to "ab". The copy is needed because
    // remove changes the string it is called on.
    return QString(s).remove(u' ').toCaseFolded();
}

TEST(DataSetSearch, CaseInsensitiveTextsFollowTheInstalledCaseRule) {
    // The case rule is shared by the whole program, so it must be reset however the test ends.
    // Otherwise later tests would compare texts without their blanks.
    struct Restore {
        ~Restore() { SetTextCaseFold(nullptr); }
    } restore;
    TMemData m;
    m.FieldDefs().Add("KOD", ftInteger);
    m.FieldDefs().Add("AD", ftString, 30);
    m.Open();
    m.AppendRecord({1, u"ÇAĞ LTD"_qs});
    m.AppendRecord({2, u"a b"_qs});
    m.AppendRecord({3, u"AB"_qs});
    // Sets the filter anew on each call, so it is evaluated under the case rule now in force.
    // Filtering is off again on return, and the Locate calls between see the full table.
    const auto filtered = [&m](const char* filter) {
        m.SetFilterOptions({foCaseInsensitive});
        m.SetFilter(QString::fromUtf8(filter));
        m.SetFiltered(true);
        const QList<int> kods = column(m, "KOD");
        m.SetFiltered(false);
        return kods;
    };

    // The default: Unicode case folding.
    EXPECT_TRUE(m.Locate("AD", u"çağ ltd"_qs, {loCaseInsensitive}));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 1);
    EXPECT_TRUE(m.Locate("AD", u"çağ"_qs, {loCaseInsensitive, loPartialKey}));
    EXPECT_FALSE(m.Locate("AD", u"çağ"_qs, {}));
    // Default folding keeps the blank, so "a b" differs from "ab" and only record 3 matches. Under
    // the installed rule the same filter also accepts record 2.
    EXPECT_EQ(filtered("AD = 'ab'"), QList<int>({3}));
    EXPECT_EQ(filtered("AD LIKE 'çağ%'"), QList<int>({1}));

    // An installed rule drives Locate, filters and case-insensitive sorting.
    SetTextCaseFold(&foldWithoutBlanks);
    EXPECT_TRUE(m.Locate("AD", u"ab"_qs, {loCaseInsensitive}));
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 2);
    // This prefix matches only because the blank is dropped first: "çağ ltd" does not start with
    // "çağl", but "çağltd" does.
    EXPECT_TRUE(m.Locate("AD", u"çağl"_qs, {loCaseInsensitive, loPartialKey}));
    EXPECT_EQ(filtered("AD = 'ab'"), QList<int>({2, 3}));
    EXPECT_EQ(filtered("AD = 'A*'"), QList<int>({2, 3}));
    EXPECT_EQ(filtered("AD LIKE '%ğl%'"), QList<int>({1}));
    m.AppendRecord({4, u"AA"_qs});
    m.SortOn("AD", {TMemData::soCaseInsensitive});
    EXPECT_EQ(column(m, "KOD"), QList<int>({4, 2, 3, 1})); // "aa" < "ab" = "ab" < "çağltd"

    SetTextCaseFold(nullptr); // the default again
    EXPECT_EQ(filtered("AD = 'ab'"), QList<int>({3}));
}

TEST(DataSetNavigation, FetchesOnDemandAndKeepsThePlatformEofRules) {
    TFakeDataSet d;
    d.RowsToServe = 250;
    d.PacketRecords = 100;
    d.Open();
    EXPECT_EQ(d.RecordCount(), 100);
    EXPECT_TRUE(d.Bof());
    EXPECT_FALSE(d.Eof());
    // 150 steps from record 1 lead to record 151. That lies beyond the first packet of 100, so one
    // more is fetched and 200 rows are loaded; the last 50 wait until Last asks for them.
    EXPECT_EQ(d.MoveBy(150), 150);
    EXPECT_EQ(d.RecNo(), 151);
    EXPECT_EQ(d.RecordCount(), 200);
    d.Last();
    EXPECT_TRUE(d.Eof());
    EXPECT_EQ(d.RecordCount(), 250);
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 250);
    EXPECT_EQ(d.FieldByName("TUTAR")->AsCurrency().raw(), 3750000); // 250 × 1.5
    d.Prior();
    EXPECT_FALSE(d.Eof());
    EXPECT_EQ(d.RecNo(), 249);
    d.Next();
    EXPECT_FALSE(d.Eof()); // on the last row, not past it
    d.Next();
    EXPECT_TRUE(d.Eof());
    EXPECT_EQ(d.RecNo(), 250);
    d.First();
    // MoveBy returns the steps really taken. There is nothing before the first record, so the
    // result is 0 and Bof is set.
    EXPECT_EQ(d.MoveBy(-5), 0);
    EXPECT_TRUE(d.Bof());

    // Deleting every row from the first, the platform's loop.
    int n = 0;
    d.First();
    // Delete makes the following row current, so the loop has no Next; one would skip every second
    // row. Deleting the final row sets Eof and ends the loop, with further packets fetched on the
    // way.
    while (!d.Eof()) {
        d.Delete();
        ++n;
    }
    EXPECT_EQ(n, 250);
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(d.RecNo(), 0);
}

TEST(DataSetNavigation, RefreshRowAndReselectKeepThePosition) {
    TFakeDataSet d;
    d.RowsToServe = 250;
    d.PacketRecords = 100;
    d.Open();
    // Record 150 sits in the second packet, so keeping the position after a new select means
    // fetching two packets again.
    d.MoveBy(149);
    d.Refresh(); // the current row only
    EXPECT_EQ(d.FieldByName("AD")->AsString(), "Yenilendi");
    EXPECT_EQ(d.RecNo(), 150);
    d.FullRefresh = true;
    d.RowsToServe = 260; // someone added rows meanwhile
    d.Refresh();
    EXPECT_EQ(d.Calls.last(), "reselect");
    EXPECT_EQ(d.RecNo(), 150);
    // The new select replaced the text left by the single-row refresh, which shows that the row
    // really was read again.
    EXPECT_EQ(d.FieldByName("AD")->AsString(), "Ad 150");
    EXPECT_EQ(d.RecordCount(), 200); // fetched again only as far as needed
    d.Last();
    EXPECT_EQ(d.RecordCount(), 260);
}

TEST(DataSetNavigation, DeletingTheLastRowSetsEof) {
    TFakeDataSet d;
    d.RowsToServe = 3;
    d.Open();
    d.Last();
    d.Delete();
    // No row follows the deleted one, so the set falls back to the row before it and reports the
    // end. Deleting the first row instead moves to its successor and leaves Eof off.
    EXPECT_TRUE(d.Eof());
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 2);
    d.First();
    d.Delete();
    EXPECT_FALSE(d.Eof());
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 2);
}

// ---------------------------------------------------------------------------------------------
// Notifications to the links

TEST(DataSetLinks, DisableControlsHoldsNotificationsUntilTheLastEnable) {
    TMemData m;
    newPeople(m);
    TDataSource src;
    int data = 0, state = 0;
    src.OnDataChange = [&](TDataSource*, TField*) { ++data; };
    src.OnStateChange = [&](TDataSource*) { ++state; };
    src.SetDataSet(&m);
    // Attaching the data set may itself notify, so both counters start from 0 only after it.
    data = state = 0;
    m.Next();
    EXPECT_EQ(data, 1);
    m.DisableControls();
    // Disabling is counted: two calls need two EnableControls, and the first of those still
    // releases nothing.
    m.DisableControls();
    EXPECT_TRUE(m.ControlsDisabled());
    m.Next();
    m.Edit();
    m.FieldByName("AD")->SetAsString("x");
    m.Post();
    EXPECT_EQ(data, 1);
    m.EnableControls();
    EXPECT_EQ(data, 1);
    m.EnableControls();
    EXPECT_FALSE(m.ControlsDisabled());
    EXPECT_EQ(data, 2); // one data-set change for everything
    m.Edit();
    // The Edit and Post made while controls were disabled ended in the browse state they began in,
    // and no state change was reported for them. This Edit is the first one counted.
    EXPECT_EQ(state, 1);
    m.FieldByName("AD")->SetAsString("y");
    EXPECT_EQ(data, 4); // the record change of Edit, then the field change
    m.Cancel();
    EXPECT_EQ(state, 2);
    m.Close();
    EXPECT_EQ(state, 3);
}

TEST(DataSetLinks, EditorsWriteBeforePostAndValidationRefuses) {
    TMemData m;
    newPeople(m);
    TDataSource editor;
    editor.SetDataSet(&m);
    // The handler plays a bound input control that still holds its text. Post asks it to write
    // before storing the row, so "Bursa" reaches the record although the test does not assign it
    // directly.
    editor.OnUpdateData = [](TDataSource* s) {
        s->DataSet()->FieldByName("SEHIR")->SetAsString(u"Bursa"_qs);
    };
    // The new value is already readable through the field while this runs. Throwing takes it back:
    // -1 is refused, the field reads 3 again and OnChange is not called.
    m.FieldByName("KOD")->OnValidate = [](TField* f) {
        if (f->AsInteger() < 0) throw EDatabaseError(u"Kod eksi olamaz."_qs);
    };
    int changes = 0;
    m.FieldByName("KOD")->OnChange = [&](TField*) { ++changes; };
    m.Edit();
    EXPECT_THROW(m.FieldByName("KOD")->SetAsInteger(-1), EDatabaseError);
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 3); // refused: the old value stays
    EXPECT_EQ(changes, 0);
    m.FieldByName("KOD")->SetAsInteger(30);
    EXPECT_EQ(changes, 1);
    m.Post(); // the bound editor wrote its value first
    EXPECT_EQ(m.FieldByName("SEHIR")->AsString(), u"Bursa"_qs);
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 30);
}

// ---------------------------------------------------------------------------------------------
// Blobs

TEST(DataSetBlobs, StreamsAndFilesRoundTrip) {
    TMemData m;
    m.FieldDefs().Add("RESIM", ftGraphic);
    m.FieldDefs().Add("NOT", ftMemo);
    m.CreateDataSet();
    // The pattern i * 7, cut to one byte, runs through all 256 byte values, zero included. A blob
    // treated as text or ended at a zero byte would not compare equal.
    QByteArray bytes(300000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    m.Append();
    TField* resim = m.FieldByName("RESIM");
    EXPECT_TRUE(resim->IsBlob());
    {
        auto w = m.CreateBlobStream(resim, bmWrite);
        w->write(bytes.left(1000));
        w->write(bytes.mid(1000));
    } // written when the stream goes
    m.FieldByName("NOT")->SetAsString(u"Türkçe not: ğüşiöç"_qs);
    m.Post();
    // Two writes of different length through one stream must join to a single value of 300000
    // bytes.
    EXPECT_EQ(resim->BlobSize(), bytes.size());
    EXPECT_EQ(resim->DisplayText(), "(GRAPHIC)");
    auto r = m.CreateBlobStream(resim, bmRead);
    EXPECT_EQ(r->readAll(), bytes);
    EXPECT_THROW(m.CreateBlobStream(resim, bmWrite), EDatabaseError); // not editing

    const QString file = TestSupport::suiteTempDir() + "/resim.bin";
    resim->SaveToFile(file);
    m.Append();
    // The field object now refers to the appended record. The bytes therefore travel from the
    // first record through the file into the second one.
    resim->LoadFromFile(file);
    QBuffer memo;
    memo.open(QIODevice::ReadWrite);
    memo.write(QString(u"Türkçe"_qs).toUtf8());
    // Writing left the position at the end of the buffer, so it is moved back to the start before
    // the field reads from it. The memo takes the bytes as UTF-8.
    memo.seek(0);
    m.FieldByName("NOT")->LoadFromStream(memo);
    m.Post();
    EXPECT_EQ(resim->AsBytes(), bytes);
    EXPECT_EQ(m.FieldByName("NOT")->AsString(), u"Türkçe"_qs);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    resim->SaveToStream(out);
    EXPECT_EQ(out.data(), bytes);
    m.Edit();
    EXPECT_THROW(resim->LoadFromFile(TestSupport::suiteTempDir() + "/yok.bin"), EDatabaseError);
    m.Cancel();
}

// ---------------------------------------------------------------------------------------------
// Memory data set

TEST(MemData, SortsOnSeveralFieldsAndWithAComparator) {
    TMemData m;
    newPeople(m);
    // Moves off the first row so that the check after sorting can tell a kept record from a kept
    // position: KOD 2 goes from third to last place.
    m.Locate("KOD", 2);
    m.SortOn("AD;KOD");
    EXPECT_EQ(column(m, "KOD"), QList<int>({3, 5, 1, 4, 2})); // code-point order puts "ayşe" last
    EXPECT_EQ(m.FieldByName("KOD")->AsInteger(), 2);          // the current record stays
    // The first flag means descending and the second ignores case. "ayşe" now sorts between
    // "Ahmet" and "Mehmet", and the two rows named "Ahmet" come as 5, 3.
    m.Sort({{"AD", false, true}, {"KOD", true, false}});
    EXPECT_EQ(column(m, "KOD"), QList<int>({5, 3, 2, 1, 4}));
    m.SortOn("BAKIYE", {TMemData::soDescending});
    EXPECT_EQ(column(m, "KOD"), QList<int>({5, 3, 4, 2, 1}));
    m.SortOn("SEHIR"); // Null first
    EXPECT_EQ(column(m, "KOD").first(), 4);
    m.TextComparator = [](const QString& a, const QString& b) { return int(a.size()) - int(b.size()); };
    m.SortOn("AD");
    // Equal lengths keep the order left by the sort on SEHIR, which was 4, 5, 1, 2, 3. "ayşe" with
    // four letters leads, then 5 and 3 with five, then 4 and 1 with six.
    EXPECT_EQ(column(m, "KOD"), QList<int>({2, 5, 3, 4, 1})); // by length, stable
    EXPECT_THROW(m.SortOn("YOK"), EDatabaseError);
}

TEST(MemData, LoadFromDataSetEmptyTableAndFill) {
    TFakeDataSet src;
    src.RowsToServe = 120;
    src.Open();
    src.MoveBy(10);
    TMemData m;
    // Copies the field types and all 120 rows, not just those from the source's current record on.
    // The copy stands on its first record, while the source stays on its eleventh.
    m.LoadFromDataSet(&src);
    EXPECT_EQ(m.RecordCount(), 120);
    EXPECT_EQ(src.RecNo(), 11); // the source keeps its place
    EXPECT_EQ(m.FieldByName("AD")->AsString(), "Ad 1");
    EXPECT_EQ(m.FieldByName("TUTAR")->DataType(), ftCurrency);
    m.Last();
    // The source gives each row its number times 1.5, so row 120 holds 180, raw 1800000.
    EXPECT_EQ(m.FieldByName("TUTAR")->AsCurrency().raw(), 1800000);
    m.EmptyTable();
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_TRUE(m.Active());
    m.AppendRecord({7, u"Yeniden"_qs}); // the emptied buffer takes rows again
    // Closing drops the rows of a memory table, while its fields remain usable. After reopening,
    // the appended row is the only one, unlike EmptyTable, which clears the rows and keeps the set
    // open.
    m.Close();
    m.Open();
    m.AppendRecord({8, u"Açıldı"_qs});
    EXPECT_EQ(m.RecordCount(), 1);
    EXPECT_EQ(m.FieldByName("AD")->AsString(), u"Açıldı"_qs);

    TvxMemData t;
    t.FieldDefs().Add("ListeTuru", ftInteger);
    t.FieldDefs().Add("AlanKodu", ftInteger);
    t.FieldDefs().Add("AlanAdi", ftString, 30);
    int fills = 0;
    t.OnDoldur = [&](TvxMemData* s) {
        ++fills;
        // The nested call must return at once; running the handler again would recurse without
        // end. fills staying at 1 proves it.
        s->Doldur(); // a running fill is not entered again
        // The table is already open when it is filled a second time, so it is opened only if
        // needed.
        if (!s->Active()) s->Open();
        s->AppendRecord({5, 1, u"Birinci"_qs});
        s->AppendRecord({5, 2, u"İkinci"_qs});
    };
    t.Doldur();
    EXPECT_EQ(fills, 1);
    t.Doldur(); // once: open and filled, nothing happens
    EXPECT_EQ(fills, 1);
    // The key fields and their values are matched pairwise, and the named field of the matching
    // row is returned. Without a match the result is Null.
    EXPECT_EQ(t.DegerBul({"ListeTuru", "AlanKodu"}, {5, 2}, "AlanAdi").toString(), u"İkinci"_qs);
    EXPECT_TRUE(t.DegerBul({"AlanKodu"}, {9}, "AlanAdi").isNull());
    // In this mode a filled table is filled again. The handler only appends, so 2 rows become 4,
    // while Doldur(true) removes the old rows first and ends with 2.
    t.DoldurmaTipi = mtdtHerZamanDoldur;
    t.Doldur();
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(t.RecordCount(), 4);
    t.Doldur(true);
    EXPECT_EQ(t.RecordCount(), 2);
    t.KayitlariTemizle();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_FALSE(t.ControlsDisabled());

    // A failing fill leaves the table fillable.
    t.OnDoldur = [&](TvxMemData*) { throw Exception("dolmadı"); };
    EXPECT_THROW(t.Doldur(), Exception);
    // The mark for a running fill has to be cleared even when the handler throws. If it stayed
    // set, a later Doldur would be taken for a nested call and do nothing.
    EXPECT_FALSE(t.Dolduruluyor());
}
