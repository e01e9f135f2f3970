#pragma once
#include "server/api/NFTSData.h"

// A widget that shows one hippo record. The hub's hippo thumbnail implements it, so screens in other
// folders fill a row made from a template without including the hub: row->GetComponent<HippoRow>().
class HippoRow {
public:
    virtual ~HippoRow() = default;
    virtual void SetData(const NFTSData& data) = 0;
};
