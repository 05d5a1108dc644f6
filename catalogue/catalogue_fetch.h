#pragma once
// One lookup's database work: open a new connection, run the query, read at most
// kMaxParts records, close the result and the connection. Blocking; it touches no
// widget, so it may run on any thread, from start to end on that one.

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_record.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/lookup_failure.h"

#include <QList>

struct FetchRequest {
    CatalogueSettings settings;
    QString password;
    LookupQuery query;
};

struct FetchOutcome {
    QList<CatalogueRecord> records;
    LookupFailure failure = LookupFailure::None;
};

FetchOutcome FetchCatalogue(const FetchRequest& request);
