#pragma once
// Whether the data directory holds a set of data files the screens can
// work on. The record files are made when first needed, but the property
// list is not: a directory without it is either new (no data in any of the
// five files) or a set that lost it.
#include "platform/FileSystem.h"

struct Context;

enum class DataSetState {
    Ready,           // the property list is there
    New,             // none of the five data files holds anything
    NoPropertyList,  // records are there, the property list is not
};

// The screens and check tell a directory by one rule: the property list
// makes a set, even empty; without it, a record file with anything in it
// is data that lost its list, and empty ones (the first look at a record
// file makes it) are no data at all.
DataSetState dataSetStateFrom(bool propertyList, bool recordsInAFile);

DataSetState dataSetState(const platform::FileSystem& files);

// Makes an empty property list in the open unit, unless one is there by
// now (another clerk may have made it meanwhile).
void createPropertyList(platform::FileSystem& files);

// dataSetState of the data directory; a data file that is not a regular
// one is told as the failure it is.
DataSetState dataSetStateOf(Context& ctx);

// Makes the empty property list, one transaction under the exclusive lock.
void createDataSet(Context& ctx);
