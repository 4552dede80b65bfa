-- Shows the chosen ninja's name on the plate.
function start()
    self:GetChildText("Plate/Name").Text = GlobalData.RoleName
    self:GetChildText("Plate/Level").Text = "Level 1"
end
