-- A ribbon that follows a unit's chest and sheds sparkles as it moves.
return (require "effects").trail("Trail", 6)
