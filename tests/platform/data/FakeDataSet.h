#pragma once
// A back-end for the tests: rows made on demand, every hook call recorded, posts that can fail.
#include "platform/data/DataSet.h"

#include <QStringList>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class TFakeDataSet : public TDataSet {
public:
    int RowsToServe = 0;              // rows 1..N: ID = i, AD = "Ad i", TUTAR = i * 1.5
    QStringList Calls;                // hook calls in order
    std::function<void()> FailPost;   // throws when set
    std::function<void()> FailDelete; // throws when set
    int RowsServed = 0;
    std::function<void(int row)> WhileFetching; // after each row made
    bool GenerateKeys = false;
    bool FullRefresh =
        false; // Refresh runs the select again  // new records get their key at once, as with a generator

    std::vector<std::pair<int, int>> Fetches; // (asked, given)

protected:
    void InternalOpen() override {
        Calls << "open";
        RowsServed = 0;
        FieldDefs().Clear();
        FieldDefs().Add("ID", ftInteger, 0, true);
        FieldDefs().Add("AD", ftString, 30);
        FieldDefs().Add("TUTAR", ftCurrency);
    }
    int InternalFetch(int maxRows) override {
        int n = 0;
        while (RowsServed < RowsToServe && (maxRows < 0 || n < maxRows)) {
            const int i = ++RowsServed;
            TRowWriter& w = BeginRow();
            w.setInt32(0, i);
            w.setText(1, QStringLiteral("Ad %1").arg(i));
            w.setScaled(2, int64_t(i) * 15, 1);
            EndRow();
            ++n;
            if (WhileFetching) WhileFetching(i);
        }
        Fetches.emplace_back(maxRows, n);
        return n;
    }
    void InternalClose() override { Calls << "close"; }
    void InternalPost(TUpdateKind kind, const TRecordValues& oldValues, TRecordValues& newValues) override {
        Calls << (kind == ukInsert ? "insert" : "update");
        if (FailPost) FailPost();
        if (kind == ukInsert && newValues.IsNull(1))
            newValues.SetValue(1, QStringLiteral("Sunucu")); // a value the back-end returns
        if (kind == ukModify) LastOld = oldValues.Value(1).toString();
    }
    void InternalDelete(const TRecordValues& values) override {
        Calls << QStringLiteral("delete %1").arg(values.Value(0).toInt());
        if (FailDelete) FailDelete();
    }
    void InternalRefresh() override {
        if (!FullRefresh) {
            TDataSet::InternalRefresh();
            return;
        }
        Calls << "reselect";
        RowsServed = 0;
        ResetFetch();
    }
    void InternalInitRecord(TRecordValues& values) override {
        if (GenerateKeys) values.SetValue(0, 1000);
    }
    bool InternalRefreshRecord(TRecordValues& values) override {
        Calls << "refresh";
        values.SetValue(1, QStringLiteral("Yenilendi"));
        return true;
    }

public:
    QString LastOld;
};
